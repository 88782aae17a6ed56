/*
 * Lets the player order soldiers of one class and pays for them from the stock. Opening builds a
 * list of the classes that can be trained and, one frame later, clicks the first entry. Each
 * choice comes back as a click event, which sets `data` and redraws the details. Changes of the
 * stepper redraw the costs, and time events redraw a running order. Confirming checks the stock,
 * takes the payment and starts the production.
 */
#include "game/screens/army/PopupMfgSoldiers.h"

#include "game/framework/ORVAExtension.h"
#include "game/map/MapPlayManager.h"
#include "game/map/TileProperty.h"
#include "game/map/TilemapManager.h"
#include "game/player/PlayInfo.h"
#include "game/screens/army/ItemMfgUnitType.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/Dialogs.h"
#include "game/ui/ListItems.h"

namespace hexfief {
namespace {

/// The largest order of a soldier that costs nothing.
constexpr int kMaxFreeCount = 100;

// Ties a class to its looks: `skinPrefix` is completed with a number made from the grade, and
// `attack` names the animation to play.
struct SoldierClass {
    UnitType type;
    const char* skinPrefix;
    const char* attack;
};

/// In the order of the list.
constexpr SoldierClass kClasses[] = {{UnitType::Sword, "blue_sword", "attack-sword"},
                                     {UnitType::Axe, "blue_blunt", "attack-blunt0"},
                                     {UnitType::Spear, "blue_spear", "attack-spear0"},
                                     {UnitType::Hammer, "blue_hammer", "attack-hammer0"},
                                     {UnitType::Cavalry, "blue_mountknight", "attack_mountknight"}};

// What one soldier costs. The limit of the stepper, the check and the payment all go through this
// list, so a further resource has to be added here to count in all three.
std::array<std::pair<ResourceType, float>, 3> CostsOf(const UnitDataRow& unit) {
    return {{{ResourceType::Gold, unit.requiredGold},
             {ResourceType::Wood, unit.requiredWood},
             {ResourceType::Iron, unit.requiredIron}}};
}

float StockOf(ResourceType resource) { return float(PlayInfo::Inst()->GetResource(resource)); }

/// Those under construction too.
std::vector<Ref<TileProperty>> BarracksFor(UnitType type) {
    std::vector<Ref<TileProperty>> barracks;
    const BuildingTileType kind = BuildingKind::BarracksOf(type);
    for (const auto tile : TilemapManager::Inst()->GetAllBuildingOfType(kind, FactionType::Player)) {
        barracks.push_back(tile->Get<TileProperty>());
    }
    return barracks;
}

/// The grade of the last row of that class which the highest barracks can train; 0 for none.
int GetPossibleLevel(UnitType type) {
    const auto barracks = BarracksFor(type);
    if (barracks.empty()) return 0;
    // The highest barracks decides, not their sum: with levels 2 and 5, rows that require up to 5
    // pass. `max` needs at least one element, which is why the empty case returns first.
    const int level = std::ranges::max(barracks, {}, [](auto building) { return building->Level(); })->Level();
    int grade = 0;
    for (const UnitDataRow* unit : TD::Units()) {
        // Each match replaces the one before, so the answer depends on the order of the rows. It
        // is the best grade only while the rows of a class stand in rising grade.
        if (unit->unitType == type && unit->requiredLevel <= float(level)) grade = unit->grade;
    }
    return grade;
}

/// The seconds for one soldier; all barracks of its class work together.
float GetMfgTime(const UnitDataRow& unit) {
    int production = 0;
    for (const auto building : BarracksFor(unit.unitType)) {
        if (const auto* row = building->TileBuildingData()) production += row->resource1Value;
    }
    // A soldier that requires 60, with barracks that yield 2 and 4, takes 60 / 6 = 10 seconds.
    // With no yield at all the result is 0, which avoids a division by zero.
    return production > 0 ? unit.requiredProduction / float(production) : 0;
}

// The scarcest resource sets the limit. With 100 gold at 20 each and 90 wood at 30 each the bounds
// are 5 and 3, so 3 can be ordered. A resource that costs nothing sets no bound and is never
// divided by; a negative stock gives 0.
int GetMaxCount(const UnitDataRow& unit) {
    std::vector<int> bounds;
    for (const auto& [resource, cost] : CostsOf(unit)) {
        if (cost != 0) bounds.push_back(FloorToInt(StockOf(resource) / cost));
    }
    return bounds.empty() ? kMaxFreeCount : std::max(std::ranges::min(bounds), 0);
}

}  // namespace

/// A chart without logic.
class PopupMatchupDiagram final : public NPanel {};

HEXFIEF_COMPONENT(PopupMatchupDiagram);
HEXFIEF_COMPONENT(PopupMfgSoldiers);

void PopupMfgSoldiers::Describe(Schema<PopupMfgSoldiers>& schema) {
    schema.Base<NPanel>();
    schema.Field("goItemUnitType", &PopupMfgSoldiers::goItemUnitType).Required();
    schema.Field("goSoldierInfo", &PopupMfgSoldiers::goSoldierInfo).Required();
    schema.Field("goNoSoldier", &PopupMfgSoldiers::goNoSoldier).Required();
    schema.Field("dataSoldier1", &PopupMfgSoldiers::dataSoldier1).Required();
    schema.Field("dataSoldier2", &PopupMfgSoldiers::dataSoldier2).Required();
    schema.Field("animSoldier", &PopupMfgSoldiers::animSoldier).Required();
    schema.Field("animDummy", &PopupMfgSoldiers::animDummy).Required();
    schema.Field("txtSoldierName", &PopupMfgSoldiers::txtSoldierName).Required();
    schema.Field("txtSoldierDesc", &PopupMfgSoldiers::txtSoldierDesc).Required();
    schema.Field("txtStatStamina", &PopupMfgSoldiers::txtStatStamina).Required();
    schema.Field("txtStatPower", &PopupMfgSoldiers::txtStatPower).Required();
    schema.Field("txtStatSpeed", &PopupMfgSoldiers::txtStatSpeed).Required();
    schema.Field("trUnitTypes", &PopupMfgSoldiers::trUnitTypes).Required();
    schema.Field("mfgCount", &PopupMfgSoldiers::mfgCount).Required();
    schema.Field("txtGold", &PopupMfgSoldiers::txtGold).Required();
    schema.Field("txtWood", &PopupMfgSoldiers::txtWood).Required();
    schema.Field("txtIron", &PopupMfgSoldiers::txtIron).Required();
    schema.Field("txtTime", &PopupMfgSoldiers::txtTime).Required();
    schema.Field("btnProduce", &PopupMfgSoldiers::btnProduce).Required();
    schema.Action("OnClickMatchupDiagram", &PopupMfgSoldiers::OnClickMatchupDiagram);
}

void PopupMfgSoldiers::OnOpen(const Values& values) {
    NPanel::OnOpen(values);
    // The stepper can report a change before a soldier is chosen; `ShowCosts` then returns at
    // once.
    mfgCount->changed.Connect(this, &PopupMfgSoldiers::ShowCosts);
    animSoldier->onEvent.Connect(this, &PopupMfgSoldiers::OnSoldierEvent);
    SetTypesList();
    SetProduceButton();
}

void PopupMfgSoldiers::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent == GameEvent::UI_ItemMfgUnitTypeClicked) {
        // An id without a row leaves `data` null: the old details stay on show, and the button
        // then only closes the panel.
        data = TD::Unit(values[0].As<std::string>());
        if (data) OnItemSelected();
    } else if (gameEvent == GameEvent::UI_SetTimeLeft) {
        // Time events matter only while the chosen kind has an entry among the orders.
        if (data && PlayInfo::Inst()->ProdSoldiersTimeLeft.contains(data->id)) ShowOrder();
    }
}

void PopupMfgSoldiers::SetTypesList() {
    trUnitTypes->DestroyChildren();
    for (const SoldierClass& offer : kClasses) {
        const int grade = GetPossibleLevel(offer.type);
        // Grade 0 means that there is no barracks for the class or no row within its level, so the
        // class is left out.
        if (grade > 0) AddListItem<ItemMfgUnitType>(goItemUnitType, trUnitTypes)->SetData(*TD::Unit(grade, offer.type));
    }
}

// Must follow `SetTypesList`, whose entries it counts. With no offer the same button reads "Okay",
// and with nothing chosen its click just closes the panel.
void PopupMfgSoldiers::SetProduceButton() {
    const bool hasOffer = trUnitTypes->ChildCount() > 0;
    goSoldierInfo->SetActive(hasOffer);
    goNoSoldier->SetActive(!hasOffer);
    btnProduce->Object().GetInChildren<Label>()->SetText(hasOffer ? "Produce" : "Okay");
    btnProduce->clicked.Connect(this, &PopupMfgSoldiers::OnClickProduce);
    if (hasOffer) Run(SelectFirst());
}

Sequence PopupMfgSoldiers::SelectFirst() {
    // The choice goes out as an event, which marks an entry only if that entry is already
    // listening; the wait gives new entries a frame for that. The caller starts this only when the
    // list has an entry.
    co_await NextFrame();
    trUnitTypes->GetInChildren<ItemMfgUnitType>()->OnClick();
}

void PopupMfgSoldiers::OnItemSelected() {
    txtSoldierName->SetText(VrbDataUtil::Name(data));
    txtSoldierDesc->SetText(VrbDataUtil::Desc(data));
    txtStatStamina->SetText(ToText(data->stamina));
    txtStatPower->SetText(ToText(data->damage));
    txtStatSpeed->SetText(data->textMoveSpeed);
    mfgCount->Reset(0, GetMaxCount(*data));
    // Follows the stepper's reset, because `ShowCosts` writes `txtTime` too and would cover the
    // time left of a running order.
    ShowOrder();
    PlayAnim();
}

void PopupMfgSoldiers::ShowCosts() {
    if (!data) return;
    const auto count = float(mfgCount->Count());
    txtGold->SetText(ToText(data->requiredGold * count));
    txtWood->SetText(ToText(data->requiredWood * count));
    txtIron->SetText(ToText(data->requiredIron * count));
    // The time for the whole count: at 10 seconds each, 5 soldiers show 50 seconds.
    txtTime->SetText(ORVAExtension::ToTimeString(GetMfgTime(*data) * count));
}

void PopupMfgSoldiers::ShowOrder() {
    // An order that takes a fraction of a second more ends below 0.
    const float timeLeft = ValueOr(PlayInfo::Inst()->ProdSoldiersTimeLeft, data->id);
    const bool isRunning = timeLeft > 0;
    // With no order running this is the time for one soldier, until a change of the stepper puts
    // the time for the whole count in its place.
    txtTime->SetText(ORVAExtension::ToTimeString(isRunning ? timeLeft : GetMfgTime(*data)));
    // A kind with a running order cannot be ordered again until its time is up.
    btnProduce->interactable = !isRunning;
}

void PopupMfgSoldiers::PlayAnim() {
    // Cavalry has skeleton data of its own; the other classes share one and differ by skin.
    animSoldier->data = data->unitType == UnitType::Cavalry ? dataSoldier2 : dataSoldier1;
    animSoldier->skin.clear();
    if (const auto found = std::ranges::find(kClasses, data->unitType, &SoldierClass::type);
        found != std::end(kClasses)) {
        // Skin numbers start one below the grade: a sword soldier of grade 2 wears "blue_sword1".
        animSoldier->skin = found->skinPrefix + ToText(data->grade - 1);
        animSoldier->animation = found->attack;
    }
    // Comes last, so that the skeleton starts with the data, skin and animation set above.
    animSoldier->Initialize();
}

void PopupMfgSoldiers::OnSoldierEvent(const std::string& name) {
    // Driven by events from the soldier's own animation, so the dummy is struck in time with the
    // blow.
    if (name == "attack" || name == "fire") animDummy->Play("Dummy_Hit", false);
}

void PopupMfgSoldiers::OnClickProduce() {
    const int count = mfgCount->Count();
    if (!data || count == 0) return OnClickClose();
    // Every resource is checked before the first is taken, so a refused order costs nothing. The
    // stepper's limit was worked out when the soldier was chosen, and the stock may have changed
    // since.
    for (const auto& [resource, cost] : CostsOf(*data)) {
        if (cost * float(count) <= StockOf(resource)) continue;
        Dialogs::AlertRow("SoldierProduceFail");
        return;
    }
    // The sum for the whole order is cut to an integer, not the price of each soldier: 3 soldiers
    // at 2.5 make 7.5, and 7 is taken.
    for (const auto& [resource, cost] : CostsOf(*data))
        PlayInfo::Inst()->AddResource(resource, -int(cost * float(count)));
    // Saved at once: a stop before the next change would otherwise lose the order, and the payment with it.
    PlayInfo::Inst()->SetDirty();
    // The time is that of the whole count, with the barracks as they stand at this moment.
    MapPlayManager::Inst()->StartProdSoldier(data->id, count, GetMfgTime(*data) * float(count));
    OnClickClose();
}

void PopupMfgSoldiers::OnClickMatchupDiagram() { UIManager::Open("PopupMatchupDiagram"); }

}  // namespace hexfief
