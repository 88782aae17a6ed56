#pragma once

#include "game/framework/EffectPool.h"
#include "game/framework/Singleton.h"

namespace hexfief {

/// Pops numbers over the units of a battle or a combat. A number's template moves and fades its text by a timeline,
/// at whose end it is free to be used again.
class TxtSpawner final : public MonoSingleton<TxtSpawner> {
public:
    static void Describe(Schema<TxtSpawner>& schema);
    /// Like `Inst`, but makes one, and logs an error, when the scenes have none.
    static Ref<TxtSpawner> I();

    void Damage(Vec3 pos, float value, float yOffset, Color color = kWhite);
    void Heal(Vec3 pos, float value, float yOffset, Color color = kWhite);

private:
    void Spawn(EffectPool& pool, const Prefab& prefab, Vec3 position, float value, Color color);

    Prefab damagePrefab, healPrefab;
    EffectPool damageNumbers, healNumbers;
};

}  // namespace hexfief
