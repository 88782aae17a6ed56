#pragma once

#include "engine/core/Roster.h"
#include "game/framework/EffectPool.h"

namespace hexfief {

/// Pops numbers over the units of a battle or a combat. A number's template moves and fades its text by a timeline,
/// at whose end it is free to be used again. Two numbers that touch read as one, so a new one slides clear of the rest.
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
    /// The first lane from `start` that is free in the picture. When none is, the numbers in the first lane are hidden.
    Vec3 ClaimPlace(Vec3 start);

    struct Shown {
        Ref<GameObject> number;
        Vec3 place;
    };

    Prefab damagePrefab, healPrefab;
    /// The room that a number takes, and where it may slide to, best first. Both scale with this object.
    Vec2 footprint{0};
    std::vector<Vec2> lanes;
    float slideSeconds = 0;

    EffectPool damageNumbers, healNumbers;
    std::vector<Shown> shown;
};

}  // namespace hexfief
