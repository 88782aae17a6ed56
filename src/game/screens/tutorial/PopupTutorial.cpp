/*
 * Shows picture pages one at a time and raises the engagement event after the panel closes. The
 * values it is opened with are handed on unchanged as that event's arguments. The arrows and the
 * main button change one page index, from which UpdateUI redraws everything.
 */
#include "engine/ui/Label.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/ui/NPanel.h"

namespace hexfief {
namespace {

// Takes its values by copy, because it resumes a frame later, when the panel that held them may be
// gone.
Sequence EngageNextFrame(Values engagement) {
    co_await NextFrame();
    EventManager::RequestEvent(GameEvent::FIELD_OnTriggerEnter_EngageSquad, engagement);
}

}  // namespace

/// The picture pages that explain a battle, shown in place of the first engagement, which follows when they close.
class PopupTutorial final : public NPanel {
public:
    static void Describe(Schema<PopupTutorial>& schema) {
        schema.Base<NPanel>();
        schema.Field("txtBtn", &PopupTutorial::txtBtn).Required();
        schema.Field("goes", &PopupTutorial::goes).Required();
        schema.Field("circleIndicators", &PopupTutorial::circleIndicators).Required();
        schema.Field("btnLeft", &PopupTutorial::btnLeft).Required();
        schema.Field("btnRight", &PopupTutorial::btnRight).Required();
        schema.Action("OnClickLeft", &PopupTutorial::OnClickLeft);
        schema.Action("OnClickRight", &PopupTutorial::OnClickRight);
        schema.Action("OnClickOk", &PopupTutorial::OnClickOk);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        UpdateUI();
        engagement = values;
    }

    void OnClose() override {
        NPanel::OnClose();
        // Run on GamePlayManager, since this panel is closing. Without a GamePlayManager no
        // engagement follows, yet the tutorial still counts as done.
        if (const auto flow = GamePlayManager::Inst()) flow->Run(EngageNextFrame(engagement));
        PlayInfo::Inst()->Set_TutoDone("BATTLE_ENGAGE", true);
    }

private:
    int LastPage() const { return int(goes.size()) - 1; }

    // With three pages, index 0 hides the left arrow and index 2 hides the right one and reads
    // "Start!". A page needs an indicator at the same position, or at() throws.
    void UpdateUI() {
        for (int page = 0; page <= LastPage(); ++page) {
            goes[page]->SetActive(page == idx);
            circleIndicators.at(page)->SetActive(page == idx);
        }
        btnLeft->SetActive(idx > 0);
        btnRight->SetActive(idx < LastPage());
        txtBtn->SetText(idx == LastPage() ? "Start!" : "next");
    }

    void TurnBy(int pages) {
        // A turn past either end changes nothing: -1 from page 0 is clamped back to 0.
        idx = std::clamp(idx + pages, 0, LastPage());
        UpdateUI();
    }

    void OnClickLeft() { TurnBy(-1); }
    void OnClickRight() { TurnBy(1); }
    void OnClickOk() { idx == LastPage() ? OnClickClose() : TurnBy(1); }

    Ref<Label> txtBtn;
    std::vector<Ref<GameObject>> goes;
    std::vector<Ref<GameObject>> circleIndicators;
    Ref<GameObject> btnLeft;
    Ref<GameObject> btnRight;
    int idx = 0;
    /// The centre tile, the player's squad and the other squad.
    Values engagement;
};

HEXFIEF_COMPONENT(PopupTutorial);

}  // namespace hexfief
