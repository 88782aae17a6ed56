/*
 * Checks how the UI manager stacks, hides, closes and feeds events to panels, and how dialogs,
 * toasts, tutorial steps and resource bursts behave on that stack. A probe component stands in for
 * real panels: it records what reaches it and can run a hook while opening or closing, which lets
 * tests re-enter the manager. Stack() turns the open panels into one line of text, so order and
 * visibility are compared together. Destroyed objects and delayed popups need frames to pass,
 * hence the Step calls between an action and its check.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/player/PlayInfo.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PopupCommon.h"
#include "game/ui/UIExplosionEffect.h"
#include "support/TableRows.h"
#include "support/UiTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;

/// Values: what to do while opening, with the panel.
class ProbePanel final : public NPanel, public ResourceCounters {
public:
    using Hook = std::function<void(ProbePanel&)>;
    // Bursts ask the map panel for the counter's position, so icons are expected to land exactly
    // here.
    static constexpr Vec3 kCounter{1000, 680, 0};

    void OnOpen(const Values& given) override {
        // The values are kept before the hook runs, so a hook that closes the panel or throws
        // still leaves them recorded.
        NPanel::OnOpen(values = given);
        if (given[0].Is<Hook>()) given[0].As<Hook>()(*this);
    }
    void OnClose() override {
        NPanel::OnClose();
        // Counted before the callback, so a callback that closes panels again would show up as a
        // second count.
        ++closes;
        if (onClose) onClose();
    }
    void OnGameEvent(GameEvent, const Values&) override { ++heard; }
    Vec3 GetResourceIconPos(ResourceType) const override { return kCounter; }

    Values values;
    Action onClose;
    int closes = 0;
    int heard = 0;
};
HEXFIEF_COMPONENT(ProbePanel);

class PanelStackTest : public UiTest {
protected:
    // PopupFTUE and PanelMapPlay carry names the manager itself looks for, so the probe receives
    // what real ones would. Only the window popups have a Close child that reacts to being
    // covered.
    PanelStackTest() {
        AddContent(R"({each: [PanelA, PanelB, PopupA, PopupB, PopupFTUE, PanelMapPlay], name: $item,
                       rect: {size: 200}, components: {ProbePanel: }})");
        AddContent(R"({each: [PopupWindowA, PopupWindowB], name: $item, rect: {size: 200}, components: {ProbePanel: },
                       children: [{name: Close, rect: {size: 120}, components: {HiddenWhenCovered: }}]})");
    }

    // Gives an empty reference when the manager refuses the panel or when the panel closes itself
    // while opening.
    static Ref<ProbePanel> Open(const std::string& name, const Values& values = {}) {
        return UIManager::Open(name, false, values).Cast<ProbePanel>();
    }
    /// From the bottom; a hidden panel is in brackets.
    static std::string Stack() {
        std::vector<std::string> names;
        for (const auto panel : UIManager::OpenPanels()) {
            names.push_back(Format(panel->Object().ActiveSelf() ? "{0}" : "({0})", panel->Object().Name()));
        }
        return Join(names, " ");
    }
    // Searches the dialog that is open now; a test that needs the button after the dialog closes
    // has to keep the reference.
    static Ref<Button> DialogButton(const char* name) {
        return UIManager::GetExistPanel<PopupCommon>()->Object().FindDeep(name)->Get<Button>();
    }
};

TEST_F(PanelStackTest, AFullScreenHidesOnePanelAndAPopupNone) {
    for (const char* name : {"PanelA", "PopupA", "PanelB"}) Open(name);
    EXPECT_EQ(Stack(), "PanelA (PopupA) PanelB");
    // A full-screen panel that is already open is refused, even when it lies below others.
    EXPECT_FALSE(UIManager::Open("PanelA"));
    EXPECT_FALSE(UIManager::Open("PopupNowhere"));
    EXPECT_TRUE(Logged("PopupNowhere is not exist"));
    EXPECT_EQ(Stack(), "PanelA (PopupA) PanelB");
    // Closing the full-screen panel brings back the popup it had hidden.
    UIManager::Close("PanelB");
    EXPECT_EQ(Stack(), "PanelA PopupA");
}

TEST_F(PanelStackTest, ClosesTheOldestOfANameHoweverDeepItLies) {
    const auto oldest = Open("PopupA");
    Open("PopupB");
    const auto newest = Open("PopupA");
    // Lookup by name finds the newest panel while closing by name takes the oldest, so the two
    // calls do not address the same one.
    EXPECT_EQ(UIManager::GetExistPanel("PopupA"), newest);
    UIManager::Close("PopupA");
    EXPECT_EQ(Stack(), "PopupB PopupA");
    // Opening panels may already have sent events, so the counters start again from zero.
    oldest->heard = newest->heard = 0;
    EventManager::RequestEvent(GameEvent::HeroChanged);
    // The closed panel stops hearing events at once, although its object lives on until the next
    // frame.
    EXPECT_EQ(oldest->heard, 0);
    EXPECT_EQ(newest->heard, 1);
    Step();
    EXPECT_FALSE(oldest);
}

TEST_F(PanelStackTest, DropsPanelsThatWereDestroyedElsewhere) {
    const auto bottom = Open("PanelA");
    // Destroys the object behind the manager's back; the stack must skip the dead entry instead of
    // returning or closing it.
    Destroy(Open("PopupA")->Object());
    Step();
    EXPECT_EQ(UIManager::TopPanel(), bottom);
    UIManager::CloseAllPanel();
    EXPECT_EQ(Stack(), "");
}

TEST_F(PanelStackTest, HooksMayCloseOpenAndFail) {
    Open("PanelA");
    Ref<ProbePanel> quitter;
    // The panel closes itself inside its own OnOpen, so Open has nothing to return and OnClose
    // must still run just once.
    EXPECT_FALSE(Open("PanelB", {ProbePanel::Hook([&](ProbePanel& self) { (quitter = self)->OnClickClose(); })}));
    EXPECT_EQ(quitter->closes, 1);
    EXPECT_THROW(Open("PanelB", {ProbePanel::Hook([](ProbePanel&) { throw std::runtime_error("broken"); })}),
                 std::runtime_error);
    Step();
    EXPECT_EQ(Stack(), "PanelA");
    // Only PanelA is left under the canvas, so the panel that threw has been destroyed and not
    // merely taken off the stack.
    EXPECT_EQ(UIManager::UICanvas()->ChildCount(), 1);

    const auto outer = Open("PopupA", {ProbePanel::Hook([](ProbePanel&) { Open("PopupB"); })});
    // PopupB finished opening while PopupA was still inside its hook, so it lies below the panel
    // that opened it.
    EXPECT_EQ(Stack(), "PanelA PopupB PopupA");
    // The callback closes all panels while this one is already closing; the count of one shows
    // that it is not closed twice.
    outer->onClose = UIManager::CloseAllPanel;
    outer->OnClickClose();
    EXPECT_EQ(outer->closes, 1);
    EXPECT_EQ(Stack(), "");
}

TEST_F(PanelStackTest, AToastStandsInForNobodyAndGoesWhileTimeIsFrozen) {
    EditRow<TextDataRow>("news").en = "News";
    Time::SetScale(0);
    Open("PanelA");
    UIManager::OpenToast("news");
    // Asking twice for the same toast leaves a single one on the stack.
    UIManager::OpenToast("news");
    Step(2);
    const Vec2 middle = UIManager::TopPanel()->Object().Rect().WorldRect().Center();
    // The toast must let presses through to what lies beneath it.
    EXPECT_FALSE(Global<Ui>().IsOverUi(middle));
    Open("PanelB");
    // PanelB hides PanelA and passes over the toast, although the toast is the panel directly
    // below it.
    EXPECT_EQ(Stack(), "(PanelA) PopupToastMessage PanelB");
    UIManager::Close("PanelB");
    EXPECT_EQ(Stack(), "PanelA PopupToastMessage");
    // The time scale is still zero, so the toast has to count unscaled time to disappear.
    Step(150);
    EXPECT_EQ(Stack(), "PanelA");
}

TEST_F(PanelStackTest, AToastOrATutorialStepWithoutItsRowOpensNothingAndSaysSo) {
    GameObject::Create("PlayInfo")->Add<PlayInfo>();
    UIManager::OpenToast("no_such_text");
    UIManager::ShowFTUE(901);
    Step(3);
    EXPECT_EQ(Stack(), "");
    EXPECT_TRUE(Logged("no Text row \"no_such_text\""));
    // A group starts at index 0, so one without that row is reported and opens no popup.
    EXPECT_TRUE(Logged("group 901 has no step 0"));
}

TEST_F(PanelStackTest, MovesAPopupInsideTheCanvas) {
    const auto popup = Open("PopupA");
    popup->Object().SetPosition({-50, 5000, 0});
    UIManager::AdjustPopupPosition(popup);
    // The edges are compared, not the position: the popup is moved just far enough for its
    // rectangle to touch the canvas border.
    EXPECT_NEAR(popup->Object().Rect().WorldRect().min.x, 0, 0.01);
    EXPECT_NEAR(popup->Object().Rect().WorldRect().max.y, options.size.y, 0.01);
}

TEST_F(PanelStackTest, ADialogShowsTheButtonsThatHaveTexts) {
    // Values are title, content, then text and action for each button. Trailing ones may be left
    // out, and an empty text hides its button even when an action place follows.
    const std::tuple<Values, bool, bool> cases[] = {
        {{"T", "C", "Okay"}, true, false},
        {{"T", "C", "Yes", nullptr, "No"}, true, true},
        {{"T", "C", "Yes", nullptr, "", nullptr}, true, false},
        {{"T", "C", "", nullptr, "No", nullptr}, false, true},
    };
    for (const auto& [values, first, second] : cases) {
        UIManager::Open<PopupCommon>(values);
        EXPECT_EQ(DialogButton("Button1")->IsActiveAndEnabled(), first);
        EXPECT_EQ(DialogButton("Button2")->IsActiveAndEnabled(), second);
        // A point near the corner counts as UI, so the dialog blocks presses outside its own box
        // too.
        EXPECT_TRUE(Global<Ui>().IsOverUi({2, 2}));
        // The actions are null or left out here, and the click must still close the dialog.
        DialogButton(second ? "Button2" : "Button1")->Click();
        EXPECT_EQ(Stack(), "");
    }
}

TEST_F(PanelStackTest, ADialogClosesBeforeItsActionAndAnswersOnce) {
    std::vector<std::string> calls;
    PopupCommon::FirstButtonPressed().Connect(UIManager::Inst(), [&] { calls.push_back("pressed"); });
    // The action opens another dialog of the same kind, which succeeds only because the first has
    // already closed.
    Dialogs::Ask("Sure?", [&] { calls.push_back(Dialogs::Alert("Done") ? "opened" : "refused"); });
    const auto yes = DialogButton("Button1");
    yes->Click();
    // The second click goes to the button of the answered dialog and must not run the action
    // again.
    yes->Click();
    EXPECT_THAT(calls, ElementsAre("opened", "pressed"));
}

TEST_F(PanelStackTest, TheLoadingPopupRoundsItsPercentageUp) {
    const auto label = UIManager::Open("PopupLoading")->Object().Find("Percent")->Get<Label>();
    // 0.001 is 0.1 percent and shows as 1, and 0.999 shows as 100; only zero progress reads 0.
    for (const auto [progress, percent] : {std::pair{0.0f, 0}, {0.001f, 1}, {0.5f, 50}, {0.999f, 100}}) {
        EventManager::RequestEvent(GameEvent::LoadingProgress, {progress});
        EXPECT_EQ(label->Text(), Format("Loading ({0}%)", percent));
    }
}

TEST_F(PanelStackTest, ATutorialGroupRunsInIndexOrderAndOnlyOnce) {
    GameObject::Create("PlayInfo")->Add<PlayInfo>();
    // The rows are added in reverse, so starting with step_0 shows that the index decides and not
    // the file order.
    for (const int index : {1, 0}) {
        auto& row = EditRow<FTUEDataRow>(Format("step_{0}", index));
        row.group = 900;
        row.index = index;
    }
    const auto shown = [] {
        const auto popup = UIManager::GetExistPanel("PopupFTUE").Cast<ProbePanel>();
        return popup ? popup->values[0].As<const FTUEDataRow*>()->id : "none";
    };
    UIManager::ShowFTUE(900);
    Step();
    // The popup does not open within the first frame; it is there after the second.
    EXPECT_EQ(shown(), "none");
    Step();
    EXPECT_EQ(shown(), "step_0");
    // The argument is the index of the step just finished, so 0 leads to step 1.
    UIManager::ShowFTUENextStep(900, 0);
    Step(2);
    EXPECT_EQ(shown(), "step_1");
    // After the last step the popup closes at once and the group counts as seen, so the ShowFTUE
    // call below opens nothing.
    UIManager::ShowFTUENextStep(900, 1);
    EXPECT_EQ(shown(), "none");
    UIManager::ShowFTUE(900);
    Step(3);
    EXPECT_EQ(shown(), "none");
}

TEST_F(PanelStackTest, ABurstFliesOneToTwentyFiveIconsToTheCounterUnderEveryPopup) {
    const auto bursts = [] { return UIManager::UICanvas()->GetAllInChildren<UIExplosionEffect>(); };
    UIManager::CoinBurst(ResourceType::Gold, 5);
    Step(2);
    EXPECT_TRUE(bursts().empty()) << "there is no map panel";

    const auto map = Open("PanelMapPlay");
    // The icon count is the amount held between 1 and 25: -3 gives 1, 7 stays 7 and 1000 gives 25.
    for (const auto [amount, icons] : {std::pair{-3, 1}, {7, 7}, {1000, 25}}) {
        const auto alert = Open("PopupA");
        UIManager::CoinBurst(ResourceType::Gold, amount);
        std::unordered_set<uint64_t> flying;
        int landed = 0;
        Step();
        const auto later = Open("PopupB");
        for (const auto& burst : bursts()) {
            // The burst sits directly above the map panel, so it stays below popups opened before
            // it and after it.
            EXPECT_EQ(burst->Object().SiblingIndex(), map->Object().SiblingIndex() + 1);
            EXPECT_LT(burst->Object().SiblingIndex(), alert->Object().SiblingIndex());
            EXPECT_LT(burst->Object().SiblingIndex(), later->Object().SiblingIndex());
        }
        ASSERT_TRUE(StepUntil([&] {
            for (const auto& item : UIManager::UICanvas()->GetAllInChildren<UIExplosionEffectItem>()) {
                EXPECT_EQ(item->Owner()->Object().Parent(), UIManager::UICanvas());
                if (glm::distance(item->Position(), ProbePanel::kCounter) > 0.1f) {
                    flying.insert(item.Id());
                } else {
                    // An icon may rest at the counter for several frames. Erasing gives 1 only the
                    // first time, so each landing counts once, and only for icons seen in flight.
                    landed += int(flying.erase(item.Id()));
                }
            }
            return bursts().empty();
        }));
        EXPECT_EQ(landed, icons);
        UIManager::Close(alert);
        UIManager::Close(later);
    }
}

TEST_F(PanelStackTest, ABurstFromAnObjectStartsWhereTheMapsCameraSeesIt) {
    const auto startOfBurst = [this](Ref<GameObject> object) -> std::optional<Vec3> {
        UIManager::CoinBurst(ResourceType::Wood, 1, object);
        Step();
        const auto icons = UIManager::UICanvas()->GetAllInChildren<UIExplosionEffectItem>();
        return icons.empty() ? std::nullopt : std::optional(icons.front()->Position());
    };
    Open("PanelMapPlay");
    const auto coin = GameObject::Create("Coin");
    const auto drawing = GameObject::Create("Drawing");
    drawing->SetPosition({0, 0, -10});
    drawing->Add<Camera>();
    // A camera exists here but is not registered as the map's, and the burst must not fall back to
    // it.
    EXPECT_FALSE(startOfBurst(coin)) << "there is no map camera";

    const auto mapView = GameObject::Create("MapView");
    mapView->SetPosition({3, 1, -10});
    const Ref<Camera> mapCamera = mapView->Add<Camera>();
    // The inactive object shows that the map camera is used for its projection even when it is not
    // drawing.
    mapView->SetActive(false);
    Global<UIManager::MapCamera>().camera = [mapCamera]() -> const Camera* { return mapCamera.Ptr(); };
    const auto start = startOfBurst(coin);
    ASSERT_TRUE(start);
    const Vec2 seen(mapCamera->WorldToScreenPoint(coin->Position()));
    const Vec2 drawn(drawing->Get<Camera>()->WorldToScreenPoint(coin->Position()));
    // With the two projections more than 150 pixels apart, a start within 100 of the right one
    // lies over 50 from the wrong one.
    ASSERT_GT(glm::distance(seen, drawn), 150);
    // The icon has flown for a frame towards a point at most 100 pixels away.
    EXPECT_LT(glm::distance(Vec2(*start), seen), 100);
    EXPECT_EQ(start->z, 0);
}

TEST_F(PanelStackTest, OnlyTheTopmostWindowShowsItsCloseButton) {
    const auto shown = [](Ref<ProbePanel> panel) {
        // The button is hidden through its tint's alpha, so checking whether the object is active
        // would not show it.
        return CanvasState::Of(*panel->Object().FindDeep("Close")).tint.a > 0;
    };
    const auto a = Open("PopupWindowA");
    const auto b = Open("PopupWindowB");
    EXPECT_FALSE(shown(a));
    EXPECT_TRUE(shown(b));
    Open("PopupA");
    EXPECT_TRUE(shown(b)) << "a panel without a window covers nothing";
    UIManager::Close(b);
    // PopupA is still open above, but with PopupWindowB gone the older window is the topmost one
    // that counts.
    EXPECT_TRUE(shown(a));
}

}  // namespace
}  // namespace hexfief
