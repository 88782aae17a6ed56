#pragma once

#include "game/framework/Singleton.h"
#include "game/tables/Enums.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

class Director;
class Image;
class Skeleton;
struct CombatUnitDataRow;

/// The cut-scene of a draw. It opens the results once: when its timeline stops or pauses, when it is skipped, or when
/// it has taken too long.
class GachaEffectManager final : public MonoSingleton<GachaEffectManager> {
public:
    static void Describe(Schema<GachaEffectManager>& schema);

    /// From the start of the cut-scene until its results are closed.
    bool IsActive() const;
    /// Skips to the end.
    void Stop();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    void Begin(const CombatUnitDataRow& unit);
    Sequence Present(const CombatUnitDataRow* unit);
    void EndEffect();

    Ref<Director> director;
    /// For tiers 1 and 2, for 3 and 4, and for all above.
    std::array<Ref<GameObject>, 3> goEffectTiers;
    Ref<Image> srUnitBlack, srUnit;
    Ref<Skeleton> skeletonRenderer;
    Ref<GameObject> blockCanvas;

    std::string unitId;
    GachaGrade selectedGrade = GachaGrade::Common;
    SequenceHandle presentation, fallback;
    bool hasModel = false;
    bool isEnd = true;
};

}  // namespace hexfief
