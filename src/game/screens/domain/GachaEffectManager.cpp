/*
 * Plays the show for a drawn unit and then opens its results. StartGachaEffect leads to Begin,
 * which starts Present and a fallback timer. The director's end, a skip or the timer leads to
 * EndEffect, and isEnd lets just the first of them through. The fog, hidden in Begin, returns on
 * EndGachaEffect and not in EndEffect, so that event has to follow each show.
 */
#include "game/screens/domain/GachaEffectManager.h"

#include "engine/animation/Director.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/framework/AddressableResource.h"
#include "game/framework/EventManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/MapCameraManager.h"
#include "game/map/ORVAFogOfWar.h"
#include "game/map/TileClickHandler.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr float kFallbackSeconds = 4.5f;

void ShowFog(bool shown) {
    if (const auto fog = ORVAFogOfWar::Inst()) fog->enableFOWShaders = shown;
}

}  // namespace

HEXFIEF_COMPONENT(GachaEffectManager);

void GachaEffectManager::Describe(Schema<GachaEffectManager>& schema) {
    schema.Field("director", &GachaEffectManager::director).Required();
    schema.Field("goEffectTiers", &GachaEffectManager::goEffectTiers).Required();
    schema.Field("srUnitBlack", &GachaEffectManager::srUnitBlack).Required();
    schema.Field("srUnit", &GachaEffectManager::srUnit).Required();
    schema.Field("skeletonRenderer", &GachaEffectManager::skeletonRenderer).Required();
    schema.Field("blockCanvas", &GachaEffectManager::blockCanvas).Required();
}

bool GachaEffectManager::IsActive() const { return director->Object().ActiveSelf(); }

void GachaEffectManager::Stop() {
    if (isEnd) return;
    // Jumps close to the end, so that the last pose shows behind the results. When the director
    // stops later, isEnd makes that call harmless.
    director->SetTime(director->Duration() - 0.1f);
    EndEffect();
}

void GachaEffectManager::OnCreate() {
    MonoSingleton::OnCreate();
    // The handler looks up the instance on each call instead of capturing this, since the global
    // may outlive the object. It returns true even when the results are already open, because the
    // director stays active until EndGachaEffect; Stop then does nothing.
    Global<TileClickHandler::CutScene>().skip = [] {
        const auto draw = Inst();
        if (!draw || !draw->IsActive()) return false;
        draw->Stop();
        return true;
    };
}

void GachaEffectManager::OnEnable() { EventManager::AddEventListener(this, &GachaEffectManager::OnGameEvent); }

void GachaEffectManager::OnDisable() { EventManager::RemoveEventListener(this, &GachaEffectManager::OnGameEvent); }

void GachaEffectManager::OnStart() {
    director->Object().SetActive(false);
    // Pausing counts as an end as well as stopping, so either one opens the results.
    director->stopped.Connect(this, &GachaEffectManager::EndEffect);
    director->paused.Connect(this, &GachaEffectManager::EndEffect);
}

void GachaEffectManager::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent == GameEvent::StartGachaEffect) {
        unitId = values[0].As<std::string>();
        selectedGrade = values[1].As<GachaGrade>();
        Begin(*TD::CombatUnit(unitId));
    } else if (gameEvent == GameEvent::EndGachaEffect) {
        director->Object().SetActive(false);
        if (MapCameraManager::Exists()) MapCameraManager::Inst()->SetCamerasActive(true);
        ShowFog(true);
    }
}

void GachaEffectManager::Begin(const CombatUnitDataRow& unit) {
    blockCanvas->SetActive(true);
    ShowFog(false);
    // Tiers 1 and 2 give band 0, 3 and 4 give 1, and 5 and 6 give 2. Tier 7 would give 3 and is
    // held at 2. A tier of 0 or less gives -1, which matches no effect.
    const int band = unit.tier > 0 ? std::min((unit.tier - 1) / 2, 2) : -1;
    for (int i = 0; i < std::ssize(goEffectTiers); ++i) goEffectTiers[i]->SetActive(i == band);
    ORVAExtension::LoadImageAsync(srUnitBlack, unit.addressPortraitCg);
    ORVAExtension::LoadImageAsync(srUnit, unit.addressPortraitCg);

    isEnd = hasModel = false;
    // A show still under way is cancelled before the new one starts, so that its model or its
    // timer cannot cut into this one.
    presentation.Stop();
    fallback.Stop();
    presentation = Run(Present(&unit));
    fallback = After(kFallbackSeconds, [this] { EndEffect(); });
}

// The row is used after a frame's wait, so it has to outlive that wait.
Sequence GachaEffectManager::Present(const CombatUnitDataRow* unit) {
    co_await NextFrame();
    const auto figure = AddressableResource::LoadAsset<GameObject>(unit->addressPrefab);
    const auto model = figure ? figure->GetInChildren<Skeleton>(Search::All) : nullptr;
    // Without a model the director never starts. The fallback timer then ends the show, and
    // hasModel stays false.
    if (!model || !model->data) co_return;

    hasModel = true;
    skeletonRenderer->Object().SetLocalScale(Vec3(unit->mapScale * 50));
    skeletonRenderer->SetData(model->data, model->skin);
    skeletonRenderer->PlayIdle();
    EventManager::RequestEvent(GameEvent::StartGachaEffectHideCanvas, {unitId, selectedGrade});
    director->Object().SetActive(true);
    director->Play();
}

void GachaEffectManager::EndEffect() {
    // Sets the flag and tests its old value in one step, so that the results open once for each
    // show.
    if (std::exchange(isEnd, true)) return;
    presentation.Stop();
    fallback.Stop();
    blockCanvas->SetActive(false);
    // A null renderer tells the popup that there is no figure to show.
    UIManager::Open("PopupGachaResults", {unitId, selectedGrade, hasModel ? skeletonRenderer : nullptr});
}

}  // namespace hexfief
