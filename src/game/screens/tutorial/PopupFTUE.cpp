#include "game/screens/tutorial/PopupFTUE.h"

#include "engine/core/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"
#include "game/screens/tutorial/FTUEButton.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/TypedSpeech.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr float kBobHeight = 20;
constexpr float kBobSeconds = 0.3f;

/// The first shown object that a path names. Each of its names may lie any depth below the one before.
Ref<GameObject> FindShownUnder(const GameObject& root, std::string_view path) {
    const size_t slash = path.find('/');
    for (const auto child : root.Children()) {
        if (!child->ActiveSelf() || child->IsDoomed()) continue;
        const bool isNamed = child->Name() == path.substr(0, slash);
        if (isNamed && slash == path.npos) return child;
        if (const auto found = FindShownUnder(*child, isNamed ? path.substr(slash + 1) : path)) return found;
    }
    return {};
}

Ref<GameObject> FindInWorld(std::string_view path) {
    for (const auto& scene : Global<World>().AllScenes()) {
        if (const auto found = FindShownUnder(*scene, path)) return found;
    }
    return {};
}

const FTUEDataRow* LastRowOf(int group) {
    const FTUEDataRow* last = nullptr;
    for (const FTUEDataRow* row : TD::FTUEs()) {
        if (row->group == group) last = row;
    }
    return last;
}

}  // namespace

HEXFIEF_COMPONENT(PopupFTUE);
HEXFIEF_COMPONENT(PopupFTUEBlocker);

void PopupFTUE::Describe(Schema<PopupFTUE>& schema) {
    schema.Base<NPanel>();
    schema.Field("goFinger", &PopupFTUE::goFinger).Required();
    schema.Field("goHand", &PopupFTUE::goHand).Required();
    schema.Field("rectBtnClose", &PopupFTUE::rectBtnClose).Required();
    schema.Field("rectDim", &PopupFTUE::rectDim).Required();
    schema.Field("goDialog", &PopupFTUE::goDialog).Required();
    schema.Field("imgNpc", &PopupFTUE::imgNpc).Required();
    schema.Field("txtNpcName", &PopupFTUE::txtNpcName).Required();
    schema.Field("speech", &PopupFTUE::speech).Required();
    schema.Action("OnClickDialog", &PopupFTUE::OnClickDialog);
}

int PopupFTUE::ftueGroup() const { return ftueData ? ftueData->group : 0; }

int PopupFTUE::ftueIndex() const { return ftueData ? ftueData->index : 0; }

void PopupFTUE::OnOpen(const Values& values) {
    NPanel::OnOpen(values);
    if (values.empty()) return;
    ftueData = values[0].As<const FTUEDataRow*>();
    HideFinger();
    Run(FTUEProcess(), WhenHidden::Continue);
    const int position = values.size() > 1 ? values[1].As<int>() : 0;
    AnalyticsManager::LogInflow(Inflow::FTUEData, ftueData->id, Format("group:{0}_index:{1}", ftueGroup(), position));
}

void PopupFTUE::OnClose() {
    NPanel::OnClose();
    if (const auto* last = ftueData ? LastRowOf(ftueGroup()) : nullptr; last && last->index == ftueIndex()) {
        EventManager::RequestEvent(GameEvent::FTUE_FinishGroup, {ftueGroup()});
    }
    UIManager::Close("PopupSubInformation");
}

Sequence PopupFTUE::FTUEProcess() {
    Ref<GameObject> target;
    if (ftueData->isHighlightUI) {
        target = FindShownUnder(*UIManager::UICanvas(), ftueData->highlightObj);
        if (!target) {
            co_await NextFrame();
            OnClickClose();
            co_return;
        }
    } else {
        while (!(target = FindInWorld(ftueData->highlightObj))) co_await NextFrame();
    }

    rectBtnClose->OnClick = {[row = ftueData] { UIManager::ShowFTUENextStep(row->group, row->index); }};
    if (ftueData->gameEvent != GameEvent::None) {
        rectBtnClose->OnClick.push_back([row = ftueData] { EventManager::RequestEvent(row->gameEvent); });
    }
    if (!ftueData->dialogId.empty()) ShowDialog();
    Run(SetHighlight(target), WhenHidden::Continue);
}

void PopupFTUE::ShowDialog() {
    const auto* line = LocalDb::GetData<FTUETextRow>(ftueData->dialogId);
    if (!line) return NDebug::LogWarningFormat("[PopupFTUE] There is no tutorial line '{0}'", ftueData->dialogId);
    goDialog->SetActive(true);
    imgNpc->Object().SetActive(!line->questStartNpcImage.empty());
    ORVAExtension::LoadImageAsync(imgNpc, line->questStartNpcImage);
    txtNpcName->SetText(VrbDataUtil::NpcName(line));
    speech->SetDialog(VrbDataUtil::NpcText(line));
}

Sequence PopupFTUE::SetHighlight(Ref<GameObject> target) {
    // A list that was built this frame is not laid out yet.
    co_await NextFrame();
    // A target gone meanwhile leaves nothing to point at, as a path that names nothing does.
    if (!target) {
        OnClickClose();
        co_return;
    }
    // The spot is all that can be pressed, so it must not lie out of a list's view.
    if (const auto list = target->GetInParent<ScrollList>()) list->Reveal(target);
    trHighlightObj = target;
    FollowTarget();
    rectDim->SetActive(true);
    rectBtnClose->Object().SetActive(true);
    ShowFinger();
}

void PopupFTUE::OnLateUpdate() {
    if (trHighlightObj) FollowTarget();
}

void PopupFTUE::FollowTarget() {
    Vec2 center(0);
    // An object of the world has no size on the screen, and a spot of none could not be pressed.
    Vec2 size(Control::kMinTouchSize);
    if (ftueData->isHighlightUI) {
        const Rect box = trHighlightObj->Rect().WorldRect();
        center = box.Center();
        size = box.Size() / Canvas::ScaleFactor();
    } else if (const Camera* camera = Camera::Main()) {
        center = camera->WorldToScreenPoint(trHighlightObj->Position());
    }
    // A spot in the world without a size of its own is a finger's width: one of no size could never be pressed,
    // and nothing else can be.
    if (ftueData->highlightSizeX > 0 && ftueData->highlightSizeY > 0) {
        size = {ftueData->highlightSizeX, ftueData->highlightSizeY};
    }
    // Nothing else can be pressed, so a spot beyond the screen would end the game.
    const Vec2 screen(Screen::Size());
    center = glm::clamp(center, Vec2(0), screen);

    GameObject& spot = rectBtnClose->Object();
    spot.Rect().SetSize(size);
    spot.SetPosition(Vec3(center, 0));

    const Vec2 tip = center + screen / Canvas::kReferenceSize * Vec2(ftueData->fingerOffsetX, ftueData->fingerOffsetY);
    goFinger->SetPosition(Vec3(tip, 0));
    // A hand that would hang off the bottom of the screen points from above instead.
    const bool fitsBelow = tip.y > goHand->Rect().Size().y * Canvas::ScaleFactor();
    goHand->SetLocalScale({1, fitsBelow ? 1 : -1, 1});

    // The speaker keeps to the half of the screen that the spot is not in.
    const Vec2 edge(0.5f, center.y < screen.y / 2 ? 1 : 0);
    goDialog->Rect().SetAnchors(edge, edge);
    goDialog->Rect().SetPivot(edge);
    goDialog->Rect().SetAnchoredPosition(Vec2(0));
}

void PopupFTUE::ShowFinger() {
    goFinger->SetLocalScale({ftueData->fingerDirection, 1, 1});
    TweenAnchoredPosition(*goHand, {0, kBobHeight}, kBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .Unscaled();
    goFinger->SetActive(true);
}

void PopupFTUE::HideFinger() {
    KillTweens(*goHand);
    goFinger->SetActive(false);
}

void PopupFTUE::OnClickDialog() {
    if (!speech->Press()) return;
    goDialog->SetActive(false);
    UIManager::ShowFTUENextStep(ftueGroup(), ftueIndex());
}

}  // namespace hexfief
