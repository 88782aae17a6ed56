#pragma once

#include "game/framework/EffectPool.h"
#include "game/framework/Singleton.h"

namespace hexfief {

/// Each name is the address of its effect's template.
HEXFIEF_ENUM(ScreenFxType, BattleResult_Defeat, BattleResult_Draw, BattleResult_Victory, BattleStart_BattletoField,
             BattleStart_FieldtoBattle, BattleStart_Full, Map_ChapterClear, Map_Defeat, Map_Victory, MaptoField);

/// A scene's effects: amounts that float over a building, and full-screen overlays.
class FxManager final : public MonoSingleton<FxManager> {
public:
    static void Describe(Schema<FxManager>& schema);

    /// Each shows "+amount" under `owner` for two seconds. The effect is mirrored in x, for an owner that is turned
    /// away from the camera.
    void PlayFxGold(Ref<GameObject> owner, Vec3 localPosition, int resourceValue, float offsetY);
    void PlayFxWood(Ref<GameObject> owner, Vec3 localPosition, int resourceValue, float offsetY);
    void PlayFxIron(Ref<GameObject> owner, Vec3 localPosition, int resourceValue, float offsetY);
    void PlayFxSentiment(Ref<GameObject> owner, Vec3 localPosition, int resourceValue, float offsetY);

    /// `callback` runs once, when the effect has ended; in the next frame when it cannot be played.
    void PlayScreenFx(ScreenFxType screenFxType, Action callback = {});

private:
    void PlayFxResource(const Prefab& prefab, EffectPool& pool, Ref<GameObject> owner, Vec3 localPosition,
                        int resourceValue, float offsetY);

    Prefab fxGoldPrefab, fxWoodPrefab, fxIronPrefab, fxSentimentPrefab;
    EffectPool fxGoldList, fxWoodList, fxIronList, fxSentimentList;
};

}  // namespace hexfief
