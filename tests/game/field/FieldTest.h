#pragma once

#include "drive/FieldDriving.h"
#include "game/field/FieldPlayManager.h"
#include "game/field/SquadMovement.h"
#include "game/player/GamePlayManager.h"
#include "support/MapTest.h"

namespace hexfief {

/// The ready map, with a team of ten swordsmen out of twelve selected to attack the second field.
class FieldTest : public MapTest {
protected:
    /// Not 0, so that it differs from the team's position in the list.
    static constexpr int kTeam = 5;

    void PreparePlayer(PlayInfo& info) override {
        info.Set_TutoDone("BATTLE_ENGAGE", true);
        info.AddUnit("sword_1", 12);
        AddTeam(kTeam, "hero_1", 10);
    }

    static void AddTeam(int index, const std::string& heroId, int soldiers) {
        Info().UnitTeams().push_back(std::make_shared<UnitTeam>(UnitTeam{index, {heroId}, "sword_1", soldiers}));
        Info().SelectedTeams().push_back(index);
    }

    void Enter() {
        Field().EnterField();
        UntilField(driver);
    }
    void UntilState(SceneStateType state, float seconds = 60) {
        if (!StepUntil([=] { return State() == state; }, seconds)) throw DriveError("the scene state does not come");
    }

    static FieldPlayManager& Field() { return *FieldPlayManager::Find(); }
    static Ref<Squad> Own(int index = 0) { return Field().fieldPlayInfo.PlayerSquads.at(index); }
    static SceneStateType State() { return GamePlayManager::Inst()->sceneState; }
    static Vec3i Entry() { return Map().attack_cellPos.at(FieldPlayManager::TryFieldIdx()); }
    static Vec3i Goal() { return Map().enemy_main_cellPos.at(FieldPlayManager::TryFieldIdx()); }
    static Vec3i CellOf(Ref<Squad> squad) { return Map().WorldToCell(squad->Object().Position()); }
};

}  // namespace hexfief
