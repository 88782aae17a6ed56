#pragma once

#include "engine/core/Roster.h"
#include "game/framework/EffectPool.h"

namespace hexfief {

/// Pops numbers over the units of a battle or a combat. A number's template moves and fades its text by a timeline,
/// at whose end it is free to be used again.
class TxtSpawner final : public Component {
public:
    static void Describe(Schema<TxtSpawner>& schema);
    /// The one enabled last: the combat scene keeps its own while a battle's scene stands beside it.
    static Ref<TxtSpawner> Inst() { return Roster<TxtSpawner>::Newest(); }
    static bool Exists() { return bool(Inst()); }
    /// Like `Inst`, but makes one, and logs an error, when the scenes have none.
    static Ref<TxtSpawner> I();

    void Damage(Vec3 pos, float value, float yOffset, Color color = kWhite);
    void Heal(Vec3 pos, float value, float yOffset, Color color = kWhite);

private:
    void OnEnable() override { Roster<TxtSpawner>::Add(this); }
    void OnDisable() override { Roster<TxtSpawner>::Remove(this); }

    void Spawn(EffectPool& pool, const Prefab& prefab, Vec3 position, float value, Color color);

    Prefab damagePrefab, healPrefab;
    EffectPool damageNumbers, healNumbers;
};

}  // namespace hexfief
