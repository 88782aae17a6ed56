/*
 * Plays two sorts of effect. Amounts over an owner share PlayFxResource, which takes an object
 * from a pool, fills it in and switches it off after a fixed time. Screen effects are loaded by
 * name, instantiated on the effects canvas and destroyed when their timeline reports its end.
 */
#include "game/ui/FxManager.h"

#include "game/framework/AddressableResource.h"
#include "game/framework/FxTimelineDirector.h"
#include "game/framework/UIResourceGet.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr float kGainSeconds = 2;

}  // namespace

HEXFIEF_COMPONENT(FxManager);

void FxManager::Describe(Schema<FxManager>& schema) {
    schema.Field("fxGoldPrefab", &FxManager::fxGoldPrefab).Required();
    schema.Field("fxWoodPrefab", &FxManager::fxWoodPrefab).Required();
    schema.Field("fxIronPrefab", &FxManager::fxIronPrefab).Required();
    schema.Field("fxSentimentPrefab", &FxManager::fxSentimentPrefab).Required();
}

// Prefab and pool go in matching pairs, here and in the three methods below; a mixed pair would
// put one resource's effects into another's pool.
void FxManager::PlayFxGold(Ref<GameObject> owner, Vec3 localPosition, int resourceValue, float offsetY) {
    PlayFxResource(fxGoldPrefab, fxGoldList, owner, localPosition, resourceValue, offsetY);
}

void FxManager::PlayFxWood(Ref<GameObject> owner, Vec3 localPosition, int resourceValue, float offsetY) {
    PlayFxResource(fxWoodPrefab, fxWoodList, owner, localPosition, resourceValue, offsetY);
}

void FxManager::PlayFxIron(Ref<GameObject> owner, Vec3 localPosition, int resourceValue, float offsetY) {
    PlayFxResource(fxIronPrefab, fxIronList, owner, localPosition, resourceValue, offsetY);
}

void FxManager::PlayFxSentiment(Ref<GameObject> owner, Vec3 localPosition, int resourceValue, float offsetY) {
    PlayFxResource(fxSentimentPrefab, fxSentimentList, owner, localPosition, resourceValue, offsetY);
}

void FxManager::PlayFxResource(const Prefab& prefab, EffectPool& pool, Ref<GameObject> owner, Vec3 localPosition,
                               int resourceValue, float offsetY) {
    const Ref<GameObject> fx = pool.Take(prefab, owner);
    fx->Get<UIResourceGet>()->SetAmount(resourceValue);
    fx->SetLocalPosition(localPosition + kUp * offsetY);
    const Vec3 scale = fx->LocalScale();
    // Forces the sign instead of flipping it, so an effect mirrored by an earlier use stays
    // mirrored: an x of 1 becomes -1, and -1 stays -1.
    fx->SetLocalScale({-std::abs(scale.x), scale.y, scale.z});
    fx->SetActive(true);
    // Switched off rather than destroyed, since the object belongs to the pool.
    After(kGainSeconds, WhileAlive(fx, [fx] { fx->SetActive(false); }));
}

void FxManager::PlayScreenFx(ScreenFxType screenFxType, Action callback) {
    const auto fxTemplate = AddressableResource::LoadAsset<GameObject>(EnumName(screenFxType));
    // A template without a director counts as missing, because nothing would ever report its end
    // and the callback would wait forever.
    if (!fxTemplate || !fxTemplate->Get<FxTimelineDirector>()) {
        // Not at once: the popup that waits for it is still opening.
        if (callback) Assets::Defer(WhileAlive(this, std::move(callback)));
        return;
    }
    const Ref<GameObject> fx = Instantiate(fxTemplate, UIManager::FxCanvas());
    fx->SetActive(true);
    fx->Get<FxTimelineDirector>()->Play([fx, callback = std::move(callback)] {
        // The director reports pauses too, and again when it stops.
        if (fx->IsDoomed()) return;
        // Destroyed before the callback runs, so that a further report finds the effect doomed and
        // returns above, and the callback runs once.
        Destroy(fx);
        if (callback) callback();
    });
}

}  // namespace hexfief
