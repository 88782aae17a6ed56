/*
 * Holds three controls of the field screen: a button that speeds up the game while pressed, the
 * clock, and the way to retire. The button and the retire dialog both write the global time scale,
 * each saving the old value first, so a hold must be over before the dialog saves its own. The
 * clock only reads the remaining time, which the field manager counts down.
 */
#include "game/field/FieldControls.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/field/FieldPlayManager.h"
#include "game/framework/NDebug.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/ui/Dialogs.h"

namespace hexfief {
namespace {

bool IsField() { return GamePlayManager::Inst()->sceneState == SceneStateType::Field; }

/// Stage 0 has neither a time limit nor a way out.
bool IsTutorialStage() { return PlayInfo::Inst()->Stage() == 0; }

}  // namespace

HEXFIEF_COMPONENT(UI_Field_SpeedMultiplier);

void UI_Field_SpeedMultiplier::Describe(Schema<UI_Field_SpeedMultiplier>& schema) {
    schema.Field("imgOnPress", &UI_Field_SpeedMultiplier::imgOnPress).Required();
    schema.Field("speedMultiplier", &UI_Field_SpeedMultiplier::_speedMultiplier);
}

void UI_Field_SpeedMultiplier::EndAnyHold() {
    const auto button = Scenes::FindFirst<UI_Field_SpeedMultiplier>();
    // Goes back to the scale from before the press and forgets the pointer, so the later lift of
    // that finger matches nothing in OnPointerUp.
    if (button && button->holdingPointer) button->EndHold(button->_timeScale);
}

void UI_Field_SpeedMultiplier::OnPointerDown(const PointerEvent& event) {
    // A second finger is ignored while one holds. The frozen case is tested before CheckIsField,
    // because that call can set the scale to 1 and would set a stopped game running.
    if (holdingPointer || Time::Scale() == 0 || !CheckIsField()) return;
    holdingPointer = event.pointerId;
    _timeScale = Time::Scale();
    // The scale is multiplied, not set: from 1 with a multiplier of 2.5 it becomes 2.5, and from 2
    // it becomes 5.
    Time::SetScale(_timeScale * _speedMultiplier);
    imgOnPress->SetActive(true);
}

void UI_Field_SpeedMultiplier::OnPointerUp(const PointerEvent& event) {
    // Only the finger that began the hold can end it. With no hold the optional is empty and
    // equals no pointer id.
    if (holdingPointer == event.pointerId && CheckIsField()) EndHold(_timeScale);
}

void UI_Field_SpeedMultiplier::OnDisable() { EndHold(1); }

bool UI_Field_SpeedMultiplier::CheckIsField() {
    if (IsField()) return true;
    NDebug::LogWarning("UI_Field_SpeedMultiplier : sceneState is not Field");
    EndHold(1);
    return false;
}

void UI_Field_SpeedMultiplier::EndHold(float timeScale) {
    holdingPointer.reset();
    Time::SetScale(timeScale);
    imgOnPress->SetActive(false);
}

/// The field's clock: an arc that empties, and a hand that rides on its end.
class UI_Field_Timelimit final : public Component {
public:
    static void Describe(Schema<UI_Field_Timelimit>& schema) {
        schema.Field("txtRemainTime", &UI_Field_Timelimit::txtRemainTime).Required();
        schema.Field("imgRemainTimerBar", &UI_Field_Timelimit::imgRemainTimerBar).Required();
        schema.Field("rectDecoAnchor", &UI_Field_Timelimit::rectDecoAnchor).Required();
        schema.Field("mainGauge_maxFill", &UI_Field_Timelimit::mainGauge_maxFill);
        schema.Field("mainGauge_minFill", &UI_Field_Timelimit::mainGauge_minFill);
        schema.Field("decoGauge_maxZRotation", &UI_Field_Timelimit::decoGauge_maxZRotation);
        schema.Field("decoGauge_minZRotation", &UI_Field_Timelimit::decoGauge_minZRotation);
    }

private:
    void OnStart() override { Object().SetActive(!IsTutorialStage()); }

    void OnUpdate() override {
        if (!IsField()) return;
        const FieldPlayInfo& clock = FieldPlayManager::Inst()->fieldPlayInfo;
        const float left = clock.remainTime;
        // The last step can take the remaining time below zero, so the ratio is held at 0 or more.
        // With no total time the gauge reads full, which also avoids a division by zero.
        const float ratio = clock.totalTime > 0 ? std::max(0.0f, left / clock.totalTime) : 1;
        // The arc and the hand share one ratio and so stay together: at half time the default fill
        // is 0.5 and the hand stands at -90 degrees.
        imgRemainTimerBar->SetFillAmount(std::lerp(mainGauge_minFill, mainGauge_maxFill, ratio));
        rectDecoAnchor->SetLocalEuler({0, 0, std::lerp(decoGauge_minZRotation, decoGauge_maxZRotation, ratio)});
        // From ten seconds up whole seconds are enough; below that one decimal is shown, so 42
        // reads "42s" and 9.5 reads "9.5s".
        txtRemainTime->SetText(left <= 0 ? "Time Over!" : Format(left >= 10 ? "{0:F0}s" : "{0:F1}s", left));
    }

    Ref<Label> txtRemainTime;
    Ref<Image> imgRemainTimerBar;
    Ref<GameObject> rectDecoAnchor;
    float mainGauge_maxFill = 0.685f;
    float mainGauge_minFill = 0.315f;
    float decoGauge_maxZRotation = -24;
    float decoGauge_minZRotation = -156;
};

HEXFIEF_COMPONENT(UI_Field_Timelimit);

/// The way to give up a field.
class UI_FieldMenu final : public Component {
public:
    static void Describe(Schema<UI_FieldMenu>& schema) {
        schema.Action("OnClick_Retire", &UI_FieldMenu::OnClick_Retire);
    }

private:
    void OnEnable() override {
        if (IsTutorialStage()) Object().SetActive(false);
    }

    void OnClick_Retire() {
        // While a dialog is up a further click is dropped; otherwise it would save the frozen
        // scale of 0 as the one to resume.
        if (dialog || !IsField()) return;
        UIManager::Close(FieldPlayManager::kPopupCommandMenu);
        // Must come before the scale is captured below. With the button still held, the dialog
        // would save the faster scale and bring it back after the finger had gone.
        UI_Field_SpeedMultiplier::EndAnyHold();
        const auto resume = [scale = Time::Scale()] { Time::SetScale(scale); };
        // Copies resume, and the scale within it, since the answer comes after this method has
        // returned.
        const auto retire = [resume] {
            EventManager::RequestEvent(GameEvent::FIELD_ExitToMap_Retire);
            resume();
        };
        Time::SetScale(0);
        dialog =
            UIManager::Open("PopupCommon", false, {"", TD::PopupString("BattleExit"), "Yes", retire, "No", resume});
    }

    Ref<NPanel> dialog;
};

HEXFIEF_COMPONENT(UI_FieldMenu);

}  // namespace hexfief
