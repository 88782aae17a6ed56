/*
 * Draws the overlay of a combat. The panel passes its opening and closing on to four parts, and
 * two of them, the live counter and the banners, are defined here. The counter reads both sides'
 * numbers again whenever a unit dies, while the banners are driven by the game events of the
 * combat's sequence. Both parts subscribe in Initialize and unsubscribe in Dispose, so an opening
 * has to be paired with a close.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatSpellCardHand.h"
#include "game/ui/TwoLayerBar.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// How many live on each side, over a bar of the player's share of them.
class CombatLiveCounter final : public TwoLayerBar {
public:
    static void Describe(Schema<CombatLiveCounter>& schema) {
        schema.Base<TwoLayerBar>();
        schema.Field("imgIcon", &CombatLiveCounter::imgIcon).Required();
        schema.Field("txtAllyCount", &CombatLiveCounter::txtAllyCount).Required();
        schema.Field("txtEnemyCount", &CombatLiveCounter::txtEnemyCount).Required();
        schema.Field("rt", &CombatLiveCounter::rt).Required();
    }

    void Initialize() {
        // The handler ignores which unit fell: both counts are read afresh, so a death on either
        // side takes the same path and no running total can drift.
        CombatManager::Inst()->OnUnitDie.Connect(this, [this](CombatUnit&) { UpdateWindow(false); });
        // An even split comes first, because UpdateWindow leaves the ratio alone when neither side
        // has a living unit.
        SetRatio(0.5f, true);
        UpdateWindow(true);
    }

    void Dispose() {
        trail.Kill();
        // The manager may already be gone when the panel closes, hence the test. Initialize has no
        // such test and needs a live manager.
        if (const auto combat = CombatManager::Inst()) combat->OnUnitDie.Disconnect(this);
    }

private:
    void UpdateWindow(bool rightNow) {
        const CombatPlayInfo& fight = CombatManager::Inst()->playInfo;
        const int allies = fight.GetLivePlayerUnitCount(), enemies = fight.GetLiveEnemyUnitCount();
        txtAllyCount->SetText(std::to_string(allies));
        txtEnemyCount->SetText(std::to_string(enemies));
        // Six allies against two enemies give 6 / 8 = 0.75. The guard keeps a division of zero by
        // zero out of the bar.
        if (allies + enemies > 0) SetRatio(float(allies) / float(allies + enemies), rightNow);
    }

    // Measures from the middle of the bar: on a bar 400 wide, a ratio of 0.5 gives 0, 0.75 gives
    // 100, and 0 gives -200. It uses curRatio, so the marker goes with the ratio on show.
    void OnRatioShown() override { imgIcon->Rect().SetAnchoredPosition({rt->Rect().Size().x * (curRatio - 0.5f), 0}); }

    /// The marker where the two sides meet, and the bar's whole extent.
    Ref<GameObject> imgIcon, rt;
    Ref<Label> txtAllyCount, txtEnemyCount;
};

/// The banner that opens a combat, and those of its result with the way out.
class CombatStartFinishUI final : public Component {
public:
    static void Describe(Schema<CombatStartFinishUI>& schema) {
        schema.Field("cvsGroup", &CombatStartFinishUI::cvsGroup).Required();
        schema.Field("goVictory", &CombatStartFinishUI::goVictory).Required();
        schema.Field("goDefeat", &CombatStartFinishUI::goDefeat).Required();
        schema.Field("goStart", &CombatStartFinishUI::goStart).Required();
        schema.Field("btnExit", &CombatStartFinishUI::btnExit).Required();
        schema.Field("cvsHand", &CombatStartFinishUI::cvsHand).Required();
        schema.Action("TryExitGame", &CombatStartFinishUI::TryExitGame);
    }

    void Initialize() {
        Show(nullptr);
        EventManager::AddEventListener(this, &CombatStartFinishUI::OnGameEvent);
    }

    void Dispose() { EventManager::RemoveEventListener(this, &CombatStartFinishUI::OnGameEvent); }

private:
    void OnGameEvent(GameEvent gameEvent, const Values&) {
        switch (gameEvent) {
            case GameEvent::COMBAT_Sequence_ShowStart: return Show(goStart);
            case GameEvent::COMBAT_Sequence_HideStart: return Show(nullptr);
            case GameEvent::COMBAT_Sequence_ShowVictory: return Show(goVictory);
            case GameEvent::COMBAT_Sequence_ShowDefeat: return Show(goDefeat);
            // The event takes the same path as the button, so both obey the check in TryExitGame.
            case GameEvent::COMBAT_Sequence_ClickEnd: return TryExitGame();
            default: return;
        }
    }

    // Shows one banner and hides the other two. Null matches none of them, so it clears the
    // screen, which is how Initialize begins and how the start banner ends.
    void Show(Ref<GameObject> banner) {
        for (const auto& each : {goStart, goVictory, goDefeat}) each->SetActive(each == banner);
        // Only a result unlocks the way out; under the start banner, or none, the button is both
        // locked and hidden.
        btnExit->interactable = banner == goVictory || banner == goDefeat;
        btnExit->Object().SetActive(btnExit->interactable);
        // The cards would lie under the result's words and its button.
        cvsHand->alpha = btnExit->interactable ? 0 : 1;
        cvsGroup->SetActive(bool(banner));
    }

    void TryExitGame() {
        // Reads the flag and clears it in one step, so the combat is ended once per result shown:
        // a second click finds false. An end request that arrives before a result does nothing
        // either.
        if (std::exchange(btnExit->interactable, false)) CombatManager::Inst()->OnClickEndCombat();
    }

    Ref<GameObject> cvsGroup, goVictory, goDefeat, goStart;
    Ref<Button> btnExit;
    Ref<CanvasGroup> cvsHand;
};

/// The head-up display of a combat.
class PanelCombat final : public NPanel {
public:
    static void Describe(Schema<PanelCombat>& schema) {
        schema.Base<NPanel>();
        schema.Field("hand", &PanelCombat::hand).Required();
        schema.Field("description", &PanelCombat::description).Required();
        schema.Field("liveCounter", &PanelCombat::liveCounter).Required();
        schema.Field("startFinishUI", &PanelCombat::startFinishUI).Required();
        schema.Action("OnClickCombatMenu", &PanelCombat::OnClickCombatMenu);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        hand->Initialize();
        description->Initialize();
        liveCounter->Initialize();
        startFinishUI->Initialize();
    }

    void OnClose() override {
        // The parts let go of their subscriptions before the base panel closes, the reverse of
        // OnOpen, where the base goes first.
        hand->Dispose();
        description->Dispose();
        liveCounter->Dispose();
        startFinishUI->Dispose();
        NPanel::OnClose();
    }

private:
    void OnClickCombatMenu() { UIManager::Open("PopupCombatMenu"); }

    Ref<CombatSpellCardHand> hand;
    Ref<CombatSpellCardDescription> description;
    Ref<CombatLiveCounter> liveCounter;
    Ref<CombatStartFinishUI> startFinishUI;
};

HEXFIEF_COMPONENT(CombatLiveCounter);
HEXFIEF_COMPONENT(CombatStartFinishUI);
HEXFIEF_COMPONENT(PanelCombat);

}  // namespace
}  // namespace hexfief
