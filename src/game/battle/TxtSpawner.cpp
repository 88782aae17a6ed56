#include "game/battle/TxtSpawner.h"

#include "engine/animation/Director.h"
#include "engine/core/Format.h"
#include "engine/render/text/TextRenderer.h"
#include "game/framework/NDebug.h"

namespace hexfief {

HEXFIEF_COMPONENT(TxtSpawner);

void TxtSpawner::Describe(Schema<TxtSpawner>& schema) {
    schema.Field("damagePrefab", &TxtSpawner::damagePrefab).Required();
    schema.Field("healPrefab", &TxtSpawner::healPrefab).Required();
}

Ref<TxtSpawner> TxtSpawner::I() {
    if (Exists()) return Inst();
    NDebug::LogErrorFormat("TxtSpawner is null");
    return GameObject::Create("TxtSpawner")->Add<TxtSpawner>();
}

void TxtSpawner::Damage(Vec3 pos, float value, float yOffset, Color color) {
    Spawn(damageNumbers, damagePrefab, pos + kUp * yOffset, value, color);
}

void TxtSpawner::Heal(Vec3 pos, float value, float yOffset, Color color) {
    Spawn(healNumbers, healPrefab, pos + kUp * yOffset, value, color);
}

void TxtSpawner::Spawn(EffectPool& pool, const Prefab& prefab, Vec3 position, float value, Color color) {
    if (!prefab) return;
    const Ref<GameObject> number = pool.Take(prefab, Object());
    number->SetPosition(position);
    const auto text = number->GetInChildren<TextRenderer>();
    text->SetText(ToText(value, "F0"));
    text->color = color;
    auto& stopped = number->Get<Director>()->stopped;
    if (stopped.Empty()) stopped.Connect(number, [number] { number->SetActive(false); });
    number->SetActive(true);
}

}  // namespace hexfief
