#pragma once

#include "engine/navigation/GridGraph.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "game/ui/NPanel.h"

namespace hexfief {

class Squad;

/// The ring of orders around one of the player's squads. The game stands still while it is open, and the camera is
/// close on the squad. Opened with [the squad].
class PopupCommandMenu final : public NPanel {
public:
    enum class StepState { None, RingSelection, Move_BeforeSelection, Move_AfterSelection };

    static void Describe(Schema<PopupCommandMenu>& schema);

    void OnOpen(const Values& values) override;
    void OnClose() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values) override;

    /// For a tutorial step: as a tap on the enemy squad in [the squad].
    void FTUE_OnClickEnemySquad(const Values& values) { OnGameEvent(GameEvent::FIELD_OnClick_EnemySquad, values); }

    StepState Step() const { return stepState; }
    /// Whether the ring has sprung out, and takes orders.
    bool IsArrangeDone() const { return isArrangeDone; }

private:
    void OnLateUpdate() override;

    void Focus(bool focused);
    Sequence ShowRing();
    void ArrangeButtonsWithTween(float tweenTime);
    void SetStep(StepState step);
    void ShowPath(bool isShow);
    void OnPathComplete(const GridPath& path);
    /// As a march is to be picked, the view takes in the squad and its likely goal.
    void FrameMarch();

    void OnClickStay();
    void OnClickMove();
    /// No order stands behind this button.
    void OnClickRetreat() {}
    void OnClickInfo();
    void OnClickCancle();

    Ref<GameObject> go_ring, rt_BtnAnchor, btn_ok, btn_cancle, txt_guide;
    /// From the left, clockwise.
    std::vector<Ref<GameObject>> btn_commands;
    Ref<Button> btn_move;
    /// Shown on the opening field only.
    std::vector<Ref<GameObject>> fingers;
    /// The line is drawn in the world, and so is no part of the panel.
    Prefab pathTemplate;
    float radius = 200;
    /// The share of its way from which a button springs out.
    float startPosRatio = 0.33f;
    int interpolationSteps = 10;
    Gradient noneEnemyColor, enemyColor;

    Ref<Squad> playerSquad;
    Ref<LineRenderer> lineRenderer;
    StepState stepState = StepState::None;
    bool isArrangeDone = false;
};

}  // namespace hexfief
