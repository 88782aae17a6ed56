/*
 * Shows the player's teams as cards and, when opened with a tile, leads from selecting teams to
 * the attack. The selection itself lives in PlayInfo as team indexes: this popup empties it on
 * opening, then reads it for the count, the power check and the refusal of an empty attack. Events
 * drive the redrawing, and the okay button drives AskToAttack and then StartAttack.
 */
#include "game/screens/army/PopupUnitFormation.h"

#include "game/field/FieldPlayManager.h"
#include "game/framework/AnalyticsManager.h"
#include "game/map/TileProperty.h"
#include "game/player/Formulas.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/screens/army/ItemTeamSlot.h"
#include "game/ui/Dialogs.h"
#include "game/ui/ListItems.h"

namespace hexfief {
namespace {

/// Teams with no more than this share of the enemy's power draw a warning.
constexpr float kWeakShare = 0.8f;

}  // namespace

HEXFIEF_COMPONENT(PopupUnitFormation);

void PopupUnitFormation::Describe(Schema<PopupUnitFormation>& schema) {
    schema.Base<NPanel>();
    schema.Field("goItemTeamSlot", &PopupUnitFormation::goItemTeamSlot).Required();
    schema.Field("txtFormationCount", &PopupUnitFormation::txtFormationCount).Required();
    schema.Field("scrollTeams", &PopupUnitFormation::scrollTeams).Required();
    schema.Field("btnOkay", &PopupUnitFormation::btnOkay).Required();
}

void PopupUnitFormation::OnOpen(const Values& values) {
    NPanel::OnOpen(values);
    const bool isAttack = !values.empty();
    enemyProperty = values[0].As<Ref<TileProperty>>();
    // The button's meaning is fixed at opening: with a tile it asks to attack, without one it just
    // closes the popup.
    btnOkay->clicked.Connect(this, [this, isAttack] { isAttack ? AskToAttack() : OnClickClose(); });
    txtFormationCount->Object().SetActive(isAttack);
    // Emptied before the cards and the count are built, so that teams selected in an earlier visit
    // neither show nor join this attack.
    PlayInfo::Inst()->SelectedTeams().clear();
    OnChangeUnitTeam();
    SetFormationCount();
    AnalyticsManager::LogTutorialStart(Inflow::Formation);
}

void PopupUnitFormation::OnGameEvent(GameEvent gameEvent, const Values&) {
    if (gameEvent == GameEvent::MAP_SelectUnitTeam) SetFormationCount();
    if (gameEvent == GameEvent::MAP_EditUnitTeam) OnChangeUnitTeam();
}

bool PopupUnitFormation::IsAgainstMonster() const { return !enemyProperty->ArrangedMonsterId().empty(); }

int PopupUnitFormation::SelectLimit() const {
    // This test has to come first, because IsAgainstMonster dereferences the tile.
    if (!enemyProperty) return 0;
    return IsAgainstMonster() ? 1 : TD::Config_Int(TD::ID_max_squad_battle);
}

void PopupUnitFormation::OnChangeUnitTeam() {
    const Ref<GameObject> cards = scrollTeams->Content();
    cards->DestroyChildren();
    for (const auto& team : PlayInfo::Inst()->UnitTeams()) {
        AddListItem<ItemTeamSlot>(goItemTeamSlot, cards)->SetData(*team, SelectLimit());
    }
    // One more card follows the teams. It gets no SetData, so it stays as the prefab has it, and
    // its name tells it apart.
    const Ref<GameObject> empty = Instantiate(goItemTeamSlot, cards);
    empty->SetName(empty->Name() + "Empty");
}

void PopupUnitFormation::SetFormationCount() {
    if (!enemyProperty) return;
    const int selected = int(PlayInfo::Inst()->SelectedTeams().size());
    txtFormationCount->SetText(Format("Unit formation {0} / {1}", selected, SelectLimit()));
}

bool PopupUnitFormation::IsTeamWeak() const {
    int sum = 0;
    for (const int index : PlayInfo::Inst()->SelectedTeams()) {
        // An index without a team adds nothing to the sum.
        if (const auto team = PlayInfo::Inst()->GetUnitTeam(index)) sum += ORVAExtension::GetTeamPower(*team);
    }
    // Equality counts as weak: against a power of 1000, teams worth 800 draw the warning and teams
    // worth 801 do not.
    return float(ORVAExtension::GetEnemyPower(*enemyProperty)) * kWeakShare >= float(sum);
}

void PopupUnitFormation::AskToAttack() {
    if (PlayInfo::Inst()->SelectedTeams().empty()) {
        Dialogs::AlertRow("NoSelectedSquad");
    } else {
        Dialogs::Ask(TD::PopupString(IsTeamWeak() ? "AttackStartWeak" : "AttackStart"),
                     WhileAlive(this, [this] { StartAttack(); }));
    }
}

void PopupUnitFormation::StartAttack() {
    OnClickClose();
    if (IsAgainstMonster()) {
        GamePlayManager::Inst()->EnterBattle_FromMap(enemyProperty);
    } else {
        FieldPlayManager::Find()->EnterField();
    }
}

}  // namespace hexfief
