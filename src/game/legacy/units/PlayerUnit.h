#pragma once

#include "game/legacy/models/UnitModel.h"
#include "game/legacy/pools/PoolManager.h"
#include "game/legacy/units/BattleUnit.h"

namespace hexfief {

/// A hero, pooled under the id of its model.
class PlayerUnit : public BattleUnit, public IPoolItem<HeroID> {
public:
    static void Describe(Schema<PlayerUnit>& schema);

    /// Those that the model has at the first call.
    const std::vector<Ref<Renderer>>& Materials() override;
    void OnEventDamaged(const DamageInfo&) override {}
    void OnEventDead() override {}
    bool IsAttacking() const { return isAttacking; }

    HeroID PoolID() const final { return heroModel->heroID; }
    Ref<GameObject> Inst() const final { return Object(); }
    /// The id is the model's: this only complains of another.
    void SetPoolID(HeroID id) final;

protected:
    bool isAttacking = false;

private:
    Ref<HeroUnitModel> heroModel;
    std::optional<std::vector<Ref<Renderer>>> materials;
};

}  // namespace hexfief
