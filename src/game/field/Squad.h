#pragma once

#include "game/field/SquadInfo.h"
#include "game/map/TouchTarget.h"

namespace hexfief {

class Seeker;
class Skeleton;
class SquadMovement;
class UI_Field_SquadHud;

/// A squad on the field, of either side. Its spawner sets `info` before it starts.
class Squad final : public FieldPiece {
public:
    enum class MoveType { Stay, Follow, ToPoint };

    static void Describe(Schema<Squad>& schema);

    /// Shows the stamina.
    void UpdateHud();
    void SetTouchTarget();
    /// Makes the ground on which its soldiers are slow dear to its path search.
    void SetPenalty();
    void SetHud();
    /// Ends the pause that follows a battle.
    void SetBattleReadyState();
    void ShowTutoFinger(bool shown) { imgTutofinger->SetActive(shown); }
    void TurnOffTutoFinger() { ShowTutoFinger(false); }
    float GetTotalHp() const { return info->GetTotalHp(); }
    FactionType Faction() const override { return info->factionType; }
    bool IsPlayer() const { return Faction() == FactionType::Player; }
    bool CanBattle() const { return !info->isDead && !isCannotBattleNow; }

    Ref<Seeker> seeker;
    Ref<SquadMovement> movement;
    Ref<Skeleton> skeletonRenderer;
    Ref<UI_Field_SquadHud> hud;
    std::shared_ptr<SquadInfo> info = std::make_shared<SquadInfo>();
    bool isCannotBattleNow = false;
    /// Seconds of field time.
    float battleCooldown = 0;
    float staminaTickRemain = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void Rest();

    Ref<TouchTarget> touchTarget;
    Ref<GameObject> imgTutofinger;
};

}  // namespace hexfief
