/*
 * Lets a hero be pooled under its model's id, and gathers that model's renderers on first request.
 */
#include "game/legacy/units/PlayerUnit.h"

namespace hexfief {

HEXFIEF_COMPONENT(PlayerUnit);

void PlayerUnit::Describe(Schema<PlayerUnit>& schema) {
    schema.Base<BattleUnit>();
    schema.Field("heroModel", &PlayerUnit::heroModel).Required();
}

const std::vector<Ref<Renderer>>& PlayerUnit::Materials() {
    // An empty result is remembered too, so the search is not repeated.
    if (!materials) materials = heroModel->Object().GetAllInChildren<Renderer>();
    return *materials;
}

void PlayerUnit::SetPoolID(HeroID id) {
    if (id != PoolID()) NDebug::LogError("프리팹에 셋팅된 ID와 PoolID가 다르다");
}

}  // namespace hexfief
