/*
 * Runs the old view manager, popup manager and loading overlay against a small set of made-up
 * screens. The fixture spawns one Screens object that holds the managers, and the tests push,
 * change and pop views through the manager or by tapping buttons. A change makes or reuses the
 * view, cleans up the one before and then starts the new one, which in turn enters its child page.
 * Several tests register callbacks that log into local variables, so the order of those calls is
 * part of what is checked.
 */
#include "engine/core/Format.h"
#include "game/legacy/views/BattleViews.h"
#include "game/legacy/views/UIPopupManager.h"
#include "game/legacy/views/UIViewManager.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;
using enum UIViewType;

// The empty overrides leave a page with nothing but the behaviour of its base class.
class SamplePage final : public UIViewChild {
    void ResetPrivateVariables() override {}
    void OnStartUp() override {}
    void OnCleanUp() override {}
};
HEXFIEF_COMPONENT(SamplePage);

/// Enters the child that its parameter names.
class SampleView final : public UIBattleView {
    void OnCreate() override {
        UIViewBase::OnCreate();
        // Connected once, at creation, so the child is entered after each start-up, including
        // those of a view that is used again.
        OnAfterStartUp.Connect(this, [this] { EnterUIViewChild(GetTargetUIViewChildType()); });
    }
    void OnStartUp() override {}
    UIViewChildType GetTargetUIViewChildType() const override {
        // A view pushed without a parameter falls back on the child type of the base class.
        return uiViewParam ? uiViewParam->childType : UIViewBase::GetTargetUIViewChildType();
    }
};
HEXFIEF_COMPONENT(SampleView);

class SamplePopup final : public UIPopupBase {
    UIPopupType PopupType() const override { return UIPopupType::CommonPopup; }
};
HEXFIEF_COMPONENT(SamplePopup);

// It has no entry among the popup prefabs, so the manager has nothing to make it from.
struct PopupWithoutTemplate final : UIPopupBase {};

class ViewsTest : public AppTest {
protected:
    ViewsTest() {
        Instantiate(LoadTemplate("Manager/Common/SoundManager"));
        // One template yields the Top, Lobby and Stage views. Each has a TitleCV page that already
        // exists as a child and a MainCV page that must be made from a prefab. Battle is a bare
        // view that can't start properly, and BattleResult is configured without a prefab; the
        // failure test relies on both. Spawn returns the last document, Screens.
        root = Spawn(R"(
name: MainPage
components:
  CanvasGroup:
  ClipPlayer:
  SamplePage: {clipPlayer: ., animationClip: {tracks: {.: {scale: [[0, 0.5], [1, 1]]}}}}
---
name: ${item}View
each: [Top, Lobby, Stage]
rect: {stretch: all}
components:
  CanvasGroup:
  SampleView:
    viewType: $item
    childParentTrans: .
    uiViewChildConfigs: [{type: TitleCV, child: TitlePage}, {type: MainCV, prefab: MainPage}]
children:
  - {name: TitlePage, components: {SamplePage: }}
  - {name: Back, rect: {size: 200}, components: {Button: {onClick: ClickBackButton}}}
---
{name: BattleView, components: {UIBattleView: {viewType: Battle}}}
---
name: Question
components: {CanvasGroup: , SamplePopup: {canvasGroup: ., NoBtn: Refuse}}
children: [{name: Refuse, rect: {size: 200}, components: {Button: }}]
---
name: Screens
components:
  Canvas:
  UISafeLetterBox: {letterBoxRectTransform: Bars}
  UILoading: {uiLoadingInfoList: [{worldType: Lobby, root: Curtain, canvasGroup: Curtain}]}
  UIPopupManager: {canvasTransform: Popups, uiSafeLetterBox: ., popupPrefabs: [Question]}
  UIViewManager:
    uiViewRoot: Views
    uiSafeLetterBox: .
    uiLoading: .
    uiViewConfigs:
      - {type: Top, prefab: TopView}
      - {type: Lobby, prefab: LobbyView}
      - {type: Stage, prefab: StageView}
      - {type: Battle, prefab: BattleView}
      - {type: BattleResult}
children:
  - {name: Views, rect: {stretch: all}, components: {UISafeLetterBox: }}
  - {name: Popups, rect: {stretch: all}, children: [{name: Shade}, {name: Bars}]}
  - name: Curtain
    components:
      CanvasGroup:
      NamedTween: {id: LoadingIn, from: [-900, 0], onComplete: FinishBar}
      NamedTween#2: {id: LoadingOut, to: [900, 0], onComplete: FinishBar})");
        views = UIViewManager::Inst();
        Step();
    }

    // Lists the types from the bottom of the stack to the top, so the view on show comes last.
    std::vector<UIViewType> Stack() const {
        std::vector<UIViewType> types;
        for (const UIViewStackInfo& entry : views->UIViewStackInfos()) types.push_back(entry.type);
        return types;
    }

    Ref<GameObject> root;
    Ref<UIViewManager> views;
};

TEST_F(ViewsTest, ViewsPushAndGoBackDownToTheLast) {
    views->PushUIView(Top);
    const auto top = views->CurrentUIViewBase();
    std::vector<std::string> steps;
    views->OnOutMostShouldExit.Connect(
        root, [&](auto type, auto child) { steps.push_back(Format("exit {0} {1}", type, child)); });
    // The current type is read during the clean-up, to show what the manager reports in the middle
    // of a change.
    views->OnBeforeCleanUpUIView.Connect(root, [&](auto&) { steps.push_back(EnumName(views->CurrentUIViewType())); });
    views->OnOutMostBeenEntered.Connect(root, [&](auto type, auto) { steps.push_back(Format("enter {0}", type)); });
    views->PushUIView(Lobby, {}, [&](Ref<UIViewBase> view) { steps.push_back(view->Object().Name()); });
    // The old view is told to exit before it is cleaned up, and the caller's own callback comes
    // last, after the new view has been entered.
    EXPECT_THAT(steps, ElementsAre("exit Top TitleCV", "Changing", "enter Lobby", "LobbyView"));
    EXPECT_FALSE(top->IsStarted() || top->Object().ActiveSelf());

    views->PushUIView(Stage);
    // The lock sits on the child, yet it holds the whole view: the tap on Back leaves the stack as
    // it is until the flag is cleared.
    views->CurrentUIViewBase()->CurrentChild()->uiViewFlag.Set(UIViewFlag::ExitLock);
    driver.TapUi("StageView/Back");
    EXPECT_THAT(Stack(), ElementsAre(Top, Lobby, Stage));
    views->CurrentUIViewBase()->CurrentChild()->uiViewFlag = {};
    // Two of the three taps pop a view. The third finds Top alone on the stack and leaves it
    // there.
    for (const char* button : {"StageView/Back", "LobbyView/Back", "TopView/Back"}) driver.TapUi(button);
    EXPECT_THAT(Stack(), ElementsAre(Top));
    // Going back shows the very object that was left, made opaque again, and not a new copy.
    EXPECT_EQ(views->CurrentUIViewBase(), top);
    EXPECT_EQ(top->Get<CanvasGroup>()->alpha, 1);

    views->ChangeUIView(Lobby);
    EXPECT_THAT(Stack(), ElementsAre(Lobby));
    views->CleanAndPushUIView(Stage);
    EXPECT_THAT(Stack(), ElementsAre(Stage));
    EXPECT_EQ(views->UIViewTypeBeforeCleanUp(), Lobby);
    // Lobby and Stage have each been entered twice by now, but one object per type is enough.
    EXPECT_EQ(views->UIViewRoot()->ChildCount(), 3);
    // The listeners write into this test's locals, and the views clean up again when the app goes.
    views->OnOutMostShouldExit.Disconnect(root);
    views->OnBeforeCleanUpUIView.Disconnect(root);
    views->OnOutMostBeenEntered.Disconnect(root);
}

TEST_F(ViewsTest, UpdatersEditTheStackInOrder) {
    using namespace UIViewStackUpdaterFactory;
    // The updaters work in turn on one stack. The true given with Stage drops the entry beneath
    // it, so Top, Lobby becomes Top, Stage. The last push shows that a type may be on the stack
    // twice.
    views->ProcessUIViewStackInfos({Push(Top), Push(Lobby), Push(Stage, {}, true), Push(Top)});
    EXPECT_THAT(Stack(), ElementsAre(Top, Stage, Top));
    views->ChangeUIView(Back);
    EXPECT_TRUE(TakeError("Cannot push Back"));
    // Back is a command and not a view. It is refused before the stack is touched, so the top
    // entry isn't lost either.
    EXPECT_THAT(Stack(), ElementsAre(Top, Stage, Top));
    // Going back to a named type removes whatever lies above it. Top, Stage, Top, Lobby shrinks to
    // Top, Stage.
    views->ProcessUIViewStackInfos({Push(Lobby), ClickBackButton(Stage)});
    EXPECT_THAT(Stack(), ElementsAre(Top, Stage));
}

TEST_F(ViewsTest, AnEmptyStackIsNoView) {
    views->OnClickBackButton();
    EXPECT_EQ(views->CurrentUIViewType(), NoView);
    views->ChangeUIView(Top);
    const auto top = views->CurrentUIViewBase();
    ASSERT_TRUE(top);
    // Lobby isn't on the stack, so the search for it pops every entry and leaves no view.
    views->ProcessUIViewStackInfos({UIViewStackUpdaterFactory::ClickBackButton(Lobby)});
    EXPECT_EQ(views->CurrentUIViewType(), NoView);
    EXPECT_FALSE(top->IsStarted() || views->IsChangingUIView());
}

TEST_F(ViewsTest, AViewThatCannotBeMadeEndsTheChangeAndCallsBackOnce) {
    std::vector<Ref<UIViewBase>> answers;
    views->PushUIView(Top);
    views->PushUIView(BattleResult, {}, [&](Ref<UIViewBase> view) { answers.push_back(view); });
    views->GetUIViewAsync(BattleResult, [&](Ref<UIViewBase> view) { answers.push_back(view); });
    // Both requests answer with null, once each, so a caller that waits for its view isn't left
    // hanging.
    EXPECT_THAT(answers, ElementsAre(nullptr, nullptr));
    for (const char* line : {"Prefab is null", "] go is null", "retryGo is null", "uiView is null"}) {
        EXPECT_TRUE(TakeError(line)) << line;
    }
    // A failed change must still be closed, or the step back that follows would find the manager
    // busy.
    EXPECT_FALSE(views->IsChangingUIView());
    views->OnClickBackButton();
    EXPECT_TRUE(views->CurrentUIViewBase()->IsStarted());

    views->PushUIView(Battle);
    // The error raised during start-up is caught and logged. The view stays current but doesn't
    // count as started.
    EXPECT_TRUE(TakeError("[UIViewBase/StartUp] (Battle:None) Error Message : "));
    EXPECT_FALSE(views->CurrentUIViewBase()->IsStarted());
}

TEST_F(ViewsTest, AChildIsMadeWhenAskedForAndPlaysInAndOut) {
    int entries = 0, startUps = 0;
    const auto param = std::make_shared<UIViewParam>();
    param->childType = UIViewChildType::MainCV;
    param->OnEnter = [&] { ++entries; };
    // The first action throws to show that its error is logged and the second one still runs.
    param->ReserveStartUpAction([](UIViewBase&) { throw std::runtime_error("first"); });
    param->ReserveStartUpAction([&](UIViewBase&) { ++startUps; });
    views->PushUIView(Top, param);
    EXPECT_TRUE(TakeError("[UIViewParam/DoAndClearStartUpActions] Error Message : first"));
    const auto view = views->CurrentUIViewBase();
    const auto page = view->CurrentChild();
    Wait(0.5f);
    // The clip scales from 0.5 to 1 in one second, so halfway through the page is at 0.75.
    EXPECT_NEAR(page->Object().LocalScale().x, 0.75f, 0.02f);
    // The page answers true while its entry is still playing and false once the clip is over.
    EXPECT_TRUE(page->IsClickBackButton());
    Wait(0.6f);
    EXPECT_FALSE(page->IsClickBackButton());
    bool isOut = false;
    page->PlayOutAnimation([&] { isOut = true; });
    ASSERT_TRUE(StepUntil([&] { return isOut; }, 1.1f));
    // The way out plays the same clip backwards and ends on its first key.
    EXPECT_EQ(page->Object().LocalScale().x, 0.5f);

    views->PushUIView(Lobby);
    views->OnClickBackButton();
    EXPECT_EQ(view->CurrentChild(), page);
    // Coming back to the view keeps its page, but neither the enter callback nor the start-up
    // actions run a second time.
    EXPECT_EQ(std::pair(entries, startUps), std::pair(1, 1));
    view->PushAndChangeChild(UIViewChildType::TitleCV);
    EXPECT_FALSE(view->CurrentChild() || page->Object().ActiveSelf());
    // The page that was left is remembered in the parameter, from which it can be popped to return
    // to it.
    EXPECT_EQ(param->PopChild(), UIViewChildType::MainCV);
}

TEST_F(ViewsTest, ClosedPopupsAreShownAgainBeforeNewOnesAreMade) {
    const auto popups = UIPopupManager::Inst();
    const auto first = popups->ShowPopup<SamplePopup>(), second = popups->ShowPopup<SamplePopup>();
    Step();
    driver.TapUi(second->Object().Find("Refuse"));
    EXPECT_TRUE(first->Object().ActiveSelf() && !second->Object().ActiveSelf());
    // The refused popup is inactive and free, so it is shown again, with its opacity and full size
    // restored. The first is still open and can't be taken for this.
    EXPECT_EQ(popups->ShowPopup<SamplePopup>(), second);
    EXPECT_EQ(second->Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(second->Object().Rect().Size(), root->Rect().Size());
    // Adding a popup prepares it without showing it, so it starts transparent.
    EXPECT_EQ(popups->AddPopup<SamplePopup>()->Get<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(popups->GetPopup<SamplePopup>(), first);
    EXPECT_THROW(popups->ShowPopup<PopupWithoutTemplate>(), std::invalid_argument);

    UIPopupBase::SetAsLastSibling(*second);
    EXPECT_EQ(second->Object().SiblingIndex(), 0);
    const auto borrower = views->UIViewRoot()->Get<UISafeLetterBox>();
    // The box on Views was given no bars of its own and has taken over those of the Screens box.
    EXPECT_EQ(borrower->letterBoxRectTransform, root->Find("Popups/Bars"));
    EXPECT_EQ(borrower->GetLetterBoxSiblingIndex(), 999);
}

TEST_F(ViewsTest, AComponentKeepsThingsUntilItClosesAndOutlivesFailingHandlers) {
    const auto popup = UIPopupManager::Inst()->AddPopup<SamplePopup>();
    // Hands an object over to the popup through the given method and returns a reference that
    // turns null when the object dies, which shows how long the popup kept it.
    const auto keep = [&](auto add) {
        auto disposable = std::make_unique<Referable>();
        const Ref<Referable> watched = disposable.get();
        ((*popup).*add)(std::move(disposable));
        return watched;
    };
    const auto untilClose = keep(&UIComponentBase::OnCloseAddListener);
    const auto untilDestroy = keep(&UIComponentBase::OnDestroyAddListener);
    popup->Close();
    // Closing lets go of what was kept until the close. What was kept until destruction outlives
    // it.
    EXPECT_TRUE(!untilClose && untilDestroy);

    int calls = 0;
    const auto count = std::make_shared<Action>([&] { ++calls; });
    const auto fail = std::make_shared<Action>([] { throw std::runtime_error("broken"); });
    // The failing handler comes first, to show that the later ones still run. The same pointer
    // added twice counts as one handler, hence a single call.
    for (const auto& handler : {fail, count, count}) popup->AddUILifeHandler(UILifeCycle::Custom, handler);
    popup->CastUILife(UILifeCycle::Custom);
    EXPECT_TRUE(TakeError("(Custom) Error Message : broken"));
    EXPECT_EQ(calls, 1);

    // Starts as true so that the test fails if the destroyed handler never runs.
    bool keptLate = true;
    // By this moment the object kept until destruction must be gone, and a new one handed to the
    // dying popup must be released at once instead of being kept for a close that won't come.
    popup->destroyed.Connect(root, [&] { keptLate = untilDestroy || keep(&UIComponentBase::OnCloseAddListener); });
    Destroy(popup->Object());
    Step();
    EXPECT_FALSE(keptLate);
}

TEST_F(ViewsTest, ALoadingOverlayWaitsForItsBars) {
    const auto curtain = root->Find("Curtain");
    // No overlay is listed for Title, so the coroutine is over at once and the reference to it is
    // empty. Closing without an open overlay ends just as quickly.
    EXPECT_FALSE(views->Run(views->Co_OpenLoadingScene(WorldType::Title)));
    EXPECT_FALSE(views->Run(views->Co_CloseLoadingScene()) || curtain->ActiveSelf());

    const auto opening = views->Run(views->Co_OpenLoadingScene(WorldType::Lobby));
    Wait(0.3f);
    // The coroutine lasts as long as the bar's tween, which is still moving at 0.3 seconds and
    // done by 0.6.
    EXPECT_TRUE(opening && curtain->ActiveSelf());
    Wait(0.3f);
    EXPECT_FALSE(opening);
    const auto closing = views->Run(views->Co_CloseLoadingScene());
    ASSERT_TRUE(StepUntil([&] { return !closing; }, 1));
    EXPECT_EQ(curtain->Rect().AnchoredPosition().x, 900);
    // The curtain is hidden after its bar has reached the far side, not when closing begins.
    EXPECT_FALSE(curtain->ActiveSelf());
}

}  // namespace
}  // namespace hexfief
