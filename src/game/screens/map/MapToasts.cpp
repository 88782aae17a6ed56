/*
 * Slides toasts in and out along the x axis and reports taps on them as events. Slide does the
 * work for both directions: it blocks input, replaces a running move and starts a new one. Input
 * comes back only when a slide in has arrived, before the caller's own action runs.
 */
#include "game/screens/map/MapToasts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/EventManager.h"
#include "game/quest/QuestManager.h"
#include "game/ui/SimpleTween_ScaleButton.h"

namespace hexfief {

HEXFIEF_COMPONENT(QuestToast);
HEXFIEF_COMPONENT(GachaToast);

void SlidingToast::Describe(Schema<SlidingToast>& schema) {
    schema.Field("scaleButton", &SlidingToast::scaleButton).Required();
    schema.Field("shownX", &SlidingToast::shownX).Required();
    schema.Field("hiddenX", &SlidingToast::hiddenX).Required();
}

void SlidingToast::SlideIn(Action then) {
    Slide(shownX, [this, then = std::move(then)] {
        SetShown(true);
        if (then) then();
    });
}

void SlidingToast::SlideOut(Action then) { Slide(hiddenX, std::move(then)); }

void SlidingToast::Slide(float x, Action then) {
    SetShown(false);
    move.Kill();
    // Not the object's own tween: the press feedback kills those.
    RectTransform& rect = Object().Rect();
    // The move starts from wherever the toast is now, so a slide reversed halfway turns around
    // without a jump. The height stays as it is.
    const Vec2 from = rect.AnchoredPosition();
    move = TweenValue(*this, from, Vec2(x, from.y), 0.2f, [&rect](Vec2 at) { rect.SetAnchoredPosition(at); });
    move.OnComplete(std::move(then));
}

// The button and its press feedback are switched together, so a moving or hidden toast neither
// reacts nor scales.
void SlidingToast::SetShown(bool shown) {
    isShown = shown;
    Get<Button>()->SetEnabled(shown);
    scaleButton->isAble = shown;
}

void QuestToast::Describe(Schema<QuestToast>& schema) {
    schema.Base<SlidingToast>();
    schema.Field("txtQuestName", &QuestToast::txtQuestName).Required();
    schema.Field("txtQuestDesc", &QuestToast::txtQuestDesc).Required();
    schema.Field("goClearMark", &QuestToast::goClearMark).Required();
    schema.Field("anim", &QuestToast::anim).Required();
    schema.Action("OnClick", &QuestToast::OnClick);
}

void QuestToast::SetData(std::string id, const std::string& questName, const std::string& questDesc, bool random) {
    questId = std::move(id);
    isRandom = random;
    txtQuestName->SetText(questName);
    txtQuestDesc->SetText(questDesc);
}

void QuestToast::SetCanClear(bool canClear) {
    // A toast without a quest ignores the call. A request to show the mark is checked with
    // QuestManager, while one to remove it goes through unchecked.
    if (questId.empty() || (canClear && !QuestManager::Inst()->CanQuestClear(questId))) return;
    goClearMark->SetActive(canClear);
    KillTweens(*anim);
    // Stopping the old bobbing can leave the object off its place, so it returns to 0 before it
    // bobs up to 4 again.
    anim->Rect().SetAnchoredPosition(Vec2(0));
    if (canClear) TweenAnchoredPosition(*anim, {0, 4}, 0.4f).SetLoops(-1, LoopType::Yoyo);
}

void QuestToast::OnClick() { EventManager::RequestEvent(GameEvent::QuestToastClicked, {questId, isRandom}); }

void GachaToast::Describe(Schema<GachaToast>& schema) {
    schema.Base<SlidingToast>();
    schema.Action("OnClick", &GachaToast::OnClick);
}

void GachaToast::OnClick() {
    EventManager::RequestEvent(GameEvent::OpenDomain);
    EventManager::RequestEvent(GameEvent::HideGachaToast);
}

}  // namespace hexfief
