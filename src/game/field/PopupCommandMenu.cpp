/*
 * Lets the player command one squad while the field stands still. OnOpen stops time and turns the
 * camera to the squad, and ShowRing brings in the buttons once the camera has settled. SetStep
 * then decides which parts are visible at each step. A tap on a squad or tile reaches OnGameEvent,
 * which gives the order to the squad's movement at once and has the path drawn; OnClose sets time
 * and cameras back. The steps are compared and counted down as numbers, so the order of StepState
 * matters.
 */
#include "game/field/PopupCommandMenu.h"

#include "engine/animation/Skeleton.h"
#include "game/field/FieldControls.h"
#include "game/field/FieldMarkers.h"
#include "game/field/FieldPlayManager.h"
#include "game/field/SquadMovement.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAMathUtil.h"
#include "game/map/MapCameraManager.h"
#include "game/map/TileObject.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(PopupCommandMenu);

namespace {

constexpr float kSpringSeconds = 0.5f;
constexpr Vec3 kLineLift{0, 0.5f, 0};

/// A curve through the waypoints, in `steps` + 1 points from each to the next.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& waypoints, int steps) {
    // Fewer than two points have no stretch between them and come back unchanged.
    if (waypoints.size() < 2) return waypoints;
    const int last = int(waypoints.size()) - 1;
    // The ends stand in for the neighbours they lack: with 3 waypoints, the first stretch uses
    // points 0, 0, 1, 2 and the second 0, 1, 2, 2.
    const auto at = [&](int index) { return waypoints[std::clamp(index, 0, last)]; };
    std::vector<Vec3> points;
    for (int i = 0; i < last; ++i) {
        // Both ends of a stretch are included, so a joint appears twice: 3 waypoints and 4 steps
        // give 10 points. The step count must be at least 1, as t is divided by it.
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            points.push_back(ORVAMathUtil::CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    return points;
}

}  // namespace

void PopupCommandMenu::Describe(Schema<PopupCommandMenu>& schema) {
    schema.Base<NPanel>();
    schema.Field("go_ring", &PopupCommandMenu::go_ring).Required();
    schema.Field("btn_commands", &PopupCommandMenu::btn_commands).Required();
    schema.Field("rt_BtnAnchor", &PopupCommandMenu::rt_BtnAnchor).Required();
    schema.Field("btn_ok", &PopupCommandMenu::btn_ok).Required();
    schema.Field("btn_cancle", &PopupCommandMenu::btn_cancle).Required();
    schema.Field("txt_guide", &PopupCommandMenu::txt_guide).Required();
    schema.Field("btn_move", &PopupCommandMenu::btn_move).Required();
    schema.Field("fingers", &PopupCommandMenu::fingers);
    schema.Field("pathTemplate", &PopupCommandMenu::pathTemplate).Required();
    schema.Field("radius", &PopupCommandMenu::radius);
    schema.Field("startPosRatio", &PopupCommandMenu::startPosRatio);
    schema.Field("interpolationSteps", &PopupCommandMenu::interpolationSteps);
    schema.Field("noneEnemyColor", &PopupCommandMenu::noneEnemyColor);
    schema.Field("enemyColor", &PopupCommandMenu::enemyColor);
    schema.Action("OnClickStay", &PopupCommandMenu::OnClickStay);
    schema.Action("OnClickMove", &PopupCommandMenu::OnClickMove);
    schema.Action("OnClickRetreat", &PopupCommandMenu::OnClickRetreat);
    schema.Action("OnClickInfo", &PopupCommandMenu::OnClickInfo);
    // The tap on the target has already given the order, so OK has nothing left to do but close.
    schema.Action("OnClickOk", &PopupCommandMenu::OnClickClose);
    schema.Action("OnClickCancle", &PopupCommandMenu::OnClickCancle);
}

void PopupCommandMenu::OnOpen(const Values& values) {
    NPanel::OnOpen(values);
    playerSquad = values[0].As<Ref<Squad>>();
    playerSquad->TurnOffTutoFinger();
    // Needed before SetStep, whose ShowPath uses the line at any step.
    lineRenderer = Instantiate<LineRenderer>(pathTemplate);
    // Comes before Focus, so that the time scale of 0 is the last one set.
    UI_Field_SpeedMultiplier::EndAnyHold();
    Focus(true);
    SetStep(StepState::None);
    btn_move->interactable = playerSquad->info->stamina > 0;
    for (const auto& finger : fingers) finger->SetActive(FieldPlayManager::IsOpeningField());
    Run(ShowRing());
}

void PopupCommandMenu::OnClose() {
    Focus(false);
    if (lineRenderer) Destroy(lineRenderer->Object());
    if (const auto field = FieldPlayManager::Inst()) field->selectedSquad = nullptr;
    NPanel::OnClose();
}

void PopupCommandMenu::Focus(bool focused) {
    Time::SetScale(focused ? 0 : 1);
    if (playerSquad) {
        playerSquad->hud->SetColorAlpha(focused);
        // With time stopped, unscaled time keeps the chosen squad's animation running.
        playerSquad->skeletonRenderer->unscaledTime = focused;
    }
    if (const auto cameras = MapCameraManager::Inst()) {
        if (focused) cameras->vCam_focus->follow = playerSquad->Object();
        // On closing, the squad may be gone; the framing then gets an empty reference.
        if (!focused) cameras->FrameMarch(playerSquad ? playerSquad->Object() : Ref<GameObject>(), std::nullopt);
        cameras->vCam_world->Object().SetActive(!focused);
        cameras->vCam_focus->Object().SetActive(focused);
    }
}

Sequence PopupCommandMenu::ShowRing() {
    // Gives the camera switch a frame to begin its blend; asked at once, IsBlending could still
    // say no and the ring would come too early.
    co_await EndOfFrame();
    co_await Until([] { return !MapCameraManager::Inst()->brain->IsBlending(); });
    SetStep(StepState::RingSelection);
    ArrangeButtonsWithTween(kSpringSeconds);
}

void PopupCommandMenu::ArrangeButtonsWithTween(float tweenTime) {
    // Stay, Move and Info ignore clicks until a tween has finished.
    isArrangeDone = false;
    for (size_t i = 0; i < btn_commands.size(); ++i) {
        // Starts at the left and goes clockwise: 4 buttons stand at 180, 90, 0 and -90 degrees.
        const float angle = glm::radians(180 - 360 / float(btn_commands.size()) * float(i));
        const Vec3 place = radius * Vec3(std::cos(angle), std::sin(angle), 0);
        btn_commands[i]->SetLocalPosition(startPosRatio * place);
        // Unscaled, because Focus has stopped the game's time and the buttons would otherwise not
        // move.
        TweenLocalMove(*btn_commands[i], place, tweenTime).SetEase(Ease::OutBack).Unscaled().OnComplete([this] {
            isArrangeDone = true;
        });
    }
}

void PopupCommandMenu::OnLateUpdate() {
    if (!playerSquad) return NDebug::LogWarning("playerSquad is null");
    const auto camera = MapCameraManager::Inst()->brain->Get<Camera>();
    rt_BtnAnchor->SetPosition({Vec2(camera->WorldToScreenPoint(playerSquad->Object().Position())), 0});
}

void PopupCommandMenu::SetStep(StepState step) {
    // Stored first, as FrameMarch and the callback of ShowPath read it.
    stepState = step;
    const bool isPicking = step >= StepState::Move_BeforeSelection;
    go_ring->SetActive(step == StepState::RingSelection);
    btn_ok->SetActive(step == StepState::Move_AfterSelection);
    btn_cancle->SetActive(isPicking);
    txt_guide->SetActive(isPicking);
    ShowPath(step == StepState::Move_AfterSelection);
    FrameMarch();

    // Enemy fingers show while a target is being picked in the opening field, and each other step
    // takes them down.
    const bool pointsAtEnemies = step == StepState::Move_BeforeSelection && FieldPlayManager::IsOpeningField();
    for (const auto& squad : FieldPlayManager::Inst()->Squads()) {
        if (!squad->IsPlayer()) squad->ShowTutoFinger(pointsAtEnemies);
    }
}

void PopupCommandMenu::FrameMarch() {
    const auto cameras = MapCameraManager::Inst();
    if (!cameras || !playerSquad) return;
    // A pick was made on the screen, so the view stays as it is.
    if (stepState == StepState::Move_AfterSelection) return;
    std::optional<Vec3> goal;
    if (stepState == StepState::Move_BeforeSelection) {
        // The nearest squad of another side is the likely goal.
        const Vec3 here = playerSquad->Object().Position();
        float nearest = std::numeric_limits<float>::max();
        for (const auto& squad : FieldPlayManager::Inst()->Squads()) {
            const float distance = glm::distance(here, squad->Object().Position());
            if (!squad->IsPlayer() && distance < nearest) goal = squad->Object().Position(), nearest = distance;
        }
    }
    cameras->FrameMarch(playerSquad->Object(), goal);
}

void PopupCommandMenu::OnGameEvent(GameEvent gameEvent, const Values& values) {
    // Taps count from the first pick on, and again after it, so that the player can choose another
    // target.
    if (stepState < StepState::Move_BeforeSelection) return;
    if (gameEvent == GameEvent::FIELD_OnClick_EnemySquad || gameEvent == GameEvent::FIELD_OnClick_NeutralSquad) {
        // Follow is handed the squad's object, which can move, whereas GoTo gets a fixed position.
        playerSquad->movement->Follow(values[0].As<Ref<Squad>>()->Object());
    } else if (gameEvent == GameEvent::FIELD_OnClick_Tile) {
        playerSquad->movement->GoTo(values[0].As<Ref<TileObject>>()->Object().Position());
    } else {
        return;
    }
    SetStep(StepState::Move_AfterSelection);
}

void PopupCommandMenu::ShowPath(bool isShow) {
    // The new path arrives by callback, so the old line is hidden until then.
    lineRenderer->Object().SetActive(false);
    lineRenderer->gradient = playerSquad->movement->moveType == Squad::MoveType::Follow ? enemyColor : noneEnemyColor;
    if (!isShow) return;
    // WhileAlive drops the answer if the menu is gone before the search ends.
    playerSquad->seeker->StartPath(playerSquad->Object().Position(), playerSquad->movement->TargetPosByMoveType(),
                                   WhileAlive(this, [this](const GridPath& path) { OnPathComplete(path); }));
}

void PopupCommandMenu::OnPathComplete(const GridPath& path) {
    // The player may have cancelled while the path was sought, so the step is checked again; a
    // failed search leaves the line hidden.
    if (path.error || stepState != StepState::Move_AfterSelection) return;
    // The line's object marks where it ends.
    lineRenderer->Object().SetPosition(path.points.back());
    lineRenderer->Object().SetActive(true);
    lineRenderer->points = Smoothed(path.points, interpolationSteps);
    for (Vec3& point : lineRenderer->points) point += kLineLift;
}

void PopupCommandMenu::OnClickStay() {
    if (!isArrangeDone) return;
    playerSquad->movement->Stay();
    OnClickClose();
}

void PopupCommandMenu::OnClickMove() {
    if (!isArrangeDone) return;
    SetStep(StepState::Move_BeforeSelection);
    AnalyticsManager::LogTutorialStart(Inflow::BattleMove);
}

void PopupCommandMenu::OnClickInfo() {
    if (isArrangeDone) UIManager::Open("PopupSquadInfo", {playerSquad});
}

void PopupCommandMenu::OnClickCancle() {
    // Steps back by one enum value, so the order of StepState decides where cancel leads.
    if (stepState >= StepState::Move_BeforeSelection) SetStep(StepState(int(stepState) - 1));
}

}  // namespace hexfief
