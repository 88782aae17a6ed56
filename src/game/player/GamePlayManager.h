#pragma once

#include "game/framework/Singleton.h"
#include "game/framework/TransitionVolume.h"

namespace hexfief {

struct BattleInfo;
class TileProperty;

HEXFIEF_ENUM(SceneStateType, Title, Map, Field, Battle, FieldToMap);
HEXFIEF_ENUM(DayTimeType, Day, Night);

/// What outlives the scenes: which kind of play is on, the time of day, and the sequences that switch scenes.
class GamePlayManager final : public PersistMonoSingleton<GamePlayManager> {
public:
    static void Describe(Schema<GamePlayManager>& schema);

    /// 0 at dawn, 0.5 at nightfall, towards 1 at the end of the night; 0 while the cycle is off.
    float DayTimer() const;
    /// Swaps day and night and nothing else: the clock runs on.
    void FlipDayTime() { dayTime = dayTime == DayTimeType::Day ? DayTimeType::Night : DayTimeType::Day; }
    /// Brings the map's light, and the lord's sight, to the current phase; either may be absent.
    void ApplyDayLight(bool skipTween = false) const;
    void ApplySight() const;
    /// The map stands above and sets these when it is created; the day clock runs only while its light is there.
    /// Reached as `Global<GamePlayManager::DayLook>()`.
    struct DayLook {
        std::function<bool()> lit;
        std::function<void(DayTimeType, bool skipTween)> light;
        std::function<void(DayTimeType)> sight;
    };

    /// Starts that side-view battle. These three are written in game/field, beside the records that they fill.
    void EnterBattle(BattleInfo info);
    /// A side-view battle of the first selected team against the monster on the tile.
    void EnterBattle_FromMap(Ref<TileProperty> tileProperty);
    void EndBattle_FromMap(Ref<TileProperty> property, bool isWin);

    /// Adds a scene behind the loading popup.
    void LoadSceneAsync(std::string sceneName) { Run(CoLoadSceneAsync(std::move(sceneName))); }
    Sequence CoLoadSceneAsync(std::string sceneName);
    Sequence CoDelayedCloseLoading(int frame);

    Ref<TransitionVolume> sceneTransitionVolume;
    SceneStateType sceneState = SceneStateType::Title;
    DayTimeType dayTime = DayTimeType::Day;
    std::shared_ptr<BattleInfo> battleInfo;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Seconds of each phase; 0 stops the clock.
    int dayNightCycle = 0;
    float dayTimer = 0;
};

}  // namespace hexfief
