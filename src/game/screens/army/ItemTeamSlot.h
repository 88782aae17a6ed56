#pragma once

#include "game/framework/EventManager.h"
#include "game/player/UnitTeam.h"
#include "game/screens/army/SoldierWidgets.h"

namespace hexfief {

/// A team's card in "PopupUnitFormation", or the empty card that adds a team. Its edits act on the team at once.
class ItemTeamSlot final : public Component {
public:
    /// After the heroes' slots.
    static constexpr int kSoldierSlot = UnitTeam::kMaxHeroes;

    static void Describe(Schema<ItemTeamSlot>& schema);

    /// `maxCount` is the most teams that may be selected; at 0 the card offers no selection.
    void SetData(const UnitTeam& team, int maxCount);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    std::shared_ptr<UnitTeam> Team() const;
    bool IsSelected() const;
    void Refresh();
    void ShowHero(int slot, const std::string& heroId);
    void ShowSoldiers(UnitTeam& team);
    void ShowButtons();

    void OnClickAddTeam();
    void OnClickAdd(int index);
    void OnClickRemove(int index);
    void OnClickSelect();
    void OnClickTeamRemove();

    Ref<GameObject> teamContent, emptyContent;
    Ref<Label> txtTeamName;
    /// By `UnitType`.
    std::vector<Ref<Image>> imgActiveTypes;
    /// By slot.
    std::vector<Ref<GameObject>> unitSlots, btnsAdd;
    /// By hero slot.
    std::vector<Ref<Label>> unitLevels, unitNames;
    std::vector<Ref<Image>> imgUnits, imgTypes;
    Ref<SoldierFace> soldiers;
    std::vector<Ref<GameObject>> btnsRemove;
    Ref<Label> txtPower, txtUnitCount;
    Ref<GameObject> imgSelected, btnSelect;

    int teamIndex = -1;
    int selectLimit = 0;
};

}  // namespace hexfief
