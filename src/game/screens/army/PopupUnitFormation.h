#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "game/ui/NPanel.h"

namespace hexfief {

class TileProperty;

/// The player's teams. Opened with an enemy's or a monster's tile, it also selects those that attack, and sends them.
class PopupUnitFormation final : public NPanel {
public:
    static void Describe(Schema<PopupUnitFormation>& schema);

    void OnOpen(const Values& values) override;
    void OnGameEvent(GameEvent gameEvent, const Values& values) override;

private:
    bool IsAgainstMonster() const;
    /// How many teams may attack the tile; 0 without one.
    int SelectLimit() const;
    void OnChangeUnitTeam();
    void SetFormationCount();
    bool IsTeamWeak() const;
    void AskToAttack();
    void StartAttack();

    Prefab goItemTeamSlot;
    Ref<Label> txtFormationCount;
    Ref<ScrollList> scrollTeams;
    Ref<Button> btnOkay;

    Ref<TileProperty> enemyProperty;
};

}  // namespace hexfief
