/*
 * Lets the player mark reserve units for dismissal, working on two temporary maps, and pays a
 * random refund for them on confirmation. A click on a slot sets the selection that the arrow
 * buttons use, while a drag carries its own values; both open PopupUnitDeleteControl, whose answer
 * returns as UI_UnitDeleteMoved. Delete asks once more, then Dismiss writes the reserve back and
 * has the refund rolled, paid and told.
 */
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/player/PlayInfo.h"
#include "game/screens/units/UnitSlots.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PopupCommon.h"

namespace hexfief {
namespace {

/// What dismissed units leave behind: one roll for each of them.
struct Refund {
    int gold = 0, wood = 0, iron = 0, jewels = 0;
    std::vector<std::string> cardNames;

    // The chances are taken off a roll of 1 to 100 in turn, and the first to bring it to 0 or
    // below wins. With chances of 50, 20, 15 and 10, a roll of 78 goes to 28, 8 and -7 and gives
    // iron; 90 leaves 5 and gives a card; 97 leaves 12, above the last 10, and gives jewels.
    // Jewels thus take whatever share the four chances leave.
    void Roll(const UnitDestroyGachaDataRow& row) {
        int roll = Random::Range(1, 100);
        if ((roll -= row.goldProb) <= 0) {
            gold += row.goldGet;
        } else if ((roll -= row.woodProb) <= 0) {
            wood += row.woodGet;
        } else if ((roll -= row.ironProb) <= 0) {
            iron += row.ironGet;
        } else if (roll <= row.spellProb) {
            GiveCard(row.spellGrade);
        } else {
            jewels += row.gemGet;
        }
    }

    void GiveCard(const std::string& grade) {
        auto cards = TD::SpellCards();
        // This filters a local list. The row names the grade as text, so it is compared with the
        // enum's name.
        std::erase_if(cards, [&](const SpellcardDataRow* card) { return EnumName(card->grade) != grade; });
        // A grade without cards makes this roll yield nothing.
        if (cards.empty()) return;
        const SpellcardDataRow* card = Random::Pick(cards);
        // A card that is not added is left out of the text as well.
        if (PlayInfo::Inst()->AddSpellcard(card))
            cardNames.push_back(TD::LanguageString(card->id, LanguageSuffixType::Name));
    }

    /// Gives the text that tells of it, which is English in every language.
    std::string Pay() {
        PlayInfo& info = *PlayInfo::Inst();
        // The bonus is a percentage of the jewels rolled: 20 jewels with an effect of 50 become
        // 30. It is worked out before paying, so that the player and the text get the same number.
        jewels += ToInt(float(jewels) * float(info.GetDomainObjectEffect("domain_13")) * 0.01f);
        info.AddResource(ResourceType::Gold, gold);
        info.AddResource(ResourceType::Wood, wood);
        info.AddResource(ResourceType::Iron, iron);
        info.AddResource(ResourceType::Jewel, jewels);

        std::string text;
        // A kind of gain that did not occur adds no line.
        const auto tell = [&](bool gained, const char* id, const auto& what) {
            if (gained) text += Format(TD::PopupText(id)->popupTextEng, what) + "\n";
        };
        tell(gold > 0, "GoldPlus", gold);
        tell(wood > 0, "WoodPlus", wood);
        tell(iron > 0, "IronPlus", iron);
        tell(!cardNames.empty(), "SpellCardPlus", Join(cardNames, ", "));
        tell(jewels > 0, "JewelPlus", jewels);
        return text;
    }
};

// Rolls and pays as well as telling, so each call gives a new refund. The row is looked up once
// for a kind by tier and elite status, then rolled once per unit: 3 of one kind and 2 of another
// make five rolls. A kind without a matching row gives nothing.
std::string GetDestroyResult(const IdCounts& destroyUnits) {
    Refund refund;
    const auto& rows = LocalDb::GetEnumerable<UnitDestroyGachaDataRow>();
    for (const auto& [id, count] : destroyUnits) {
        const CombatUnitDataRow* unit = TD::CombatUnit(id);
        const auto row = std::ranges::find_if(rows, [unit](const UnitDestroyGachaDataRow* candidate) {
            return candidate->unitTier == unit->tier &&
                   candidate->elite == (unit->combatUnitType == CombatUnitType::Elite);
        });
        for (int i = 0; row != rows.end() && i < count; ++i) refund.Roll(**row);
    }
    return refund.Pay();
}

}  // namespace

/// Dismisses units of the reserve for a refund. Nothing changes until Delete is confirmed.
class PopupUnitDelete final : public NPanel {
public:
    static void Describe(Schema<PopupUnitDelete>& schema) {
        using Self = PopupUnitDelete;
        schema.Base<NPanel>();
        schema.Field("goItemUnitDeleteSlot", &Self::goItemUnitDeleteSlot).Required();
        schema.Field("scrDeleteUnits", &Self::scrDeleteUnits).Required();
        schema.Field("scrReserveUnits", &Self::scrReserveUnits).Required();
        schema.Field("btnMoveToDelete", &Self::btnMoveToDelete).Required();
        schema.Field("btnMoveToReserve", &Self::btnMoveToReserve).Required();
        schema.Action("OnClickReserveToDel", &Self::OnClickReserveToDel);
        schema.Action("OnClickDelToReserve", &Self::OnClickDelToReserve);
        schema.Action("OnClickSelectAll", &Self::OnClickSelectAll);
        schema.Action("OnClickDelete", &Self::OnClickDelete);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        tempReserveUnits = PlayInfo::Inst()->ReserveUnits;
        Rebuild();
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        switch (gameEvent) {
            case GameEvent::UnitDeleteSlotSelected:
                selectedUnitId = values[0].As<std::string>();
                maxCount = values[1].As<int>();
                // The third value says whether the slot is in the dismissal list, and just the
                // button leading out of its list stays usable.
                btnMoveToReserve->interactable = values[2].As<bool>();
                btnMoveToDelete->interactable = !btnMoveToReserve->interactable;
                return;
            case GameEvent::UI_MoveDeleteUnit:
                // The side is the fourth value here, because a drag puts its ghost third.
                return OpenPopupUnitDeleteControl(values[0].As<std::string>(), values[1].As<int>(),
                                                  values[3].As<bool>());
            case GameEvent::UI_UnitDeleteMoved:
                if (const int count = values[1].As<int>(); count != 0) {
                    const bool fromDelete = values[2].As<bool>();
                    MoveUnits(values[0].As<std::string>(), count, Units(fromDelete), Units(!fromDelete));
                    Rebuild();
                }
                return;
            default: return;
        }
    }

private:
    IdCounts& Units(bool marked) { return marked ? tempDeleteUnits : tempReserveUnits; }

    void Rebuild() {
        for (const auto& slot :
             FillWithSlots<ItemUnitDeleteSlot>(*scrDeleteUnits, goItemUnitDeleteSlot, tempDeleteUnits)) {
            // One prefab serves both lists and its data holds just id and count, so this flag is
            // what tells a slot its side.
            slot->willDelete = true;
        }
        const auto reserve =
            FillWithSlots<ItemUnitDeleteSlot>(*scrReserveUnits, goItemUnitDeleteSlot, tempReserveUnits);
        // The old selection may no longer exist after a move. The click below selects the first
        // reserve slot through UnitDeleteSlotSelected; with an empty reserve the id stays empty,
        // which keeps the count popup from opening.
        selectedUnitId.clear();
        btnMoveToDelete->interactable = btnMoveToReserve->interactable = false;
        if (!reserve.empty()) reserve.front()->OnClick();
    }

    static void OpenPopupUnitDeleteControl(const std::string& unitId, int count, bool fromDelete) {
        if (!unitId.empty()) UIManager::Open("PopupUnitDeleteControl", {unitId, count, fromDelete});
    }

    void OnClickReserveToDel() { OpenPopupUnitDeleteControl(selectedUnitId, maxCount, false); }
    void OnClickDelToReserve() { OpenPopupUnitDeleteControl(selectedUnitId, maxCount, true); }

    void OnClickSelectAll() {
        // Starts from the player's whole reserve, not from what is left in the copy: with 2 of 5
        // already marked, the result is 5, without counting the 2 twice or losing them.
        tempDeleteUnits = PlayInfo::Inst()->ReserveUnits;
        tempReserveUnits.clear();
        Rebuild();
    }

    void OnClickDelete() {
        if (tempDeleteUnits.empty()) return;
        // The answer comes later, when this panel may be closed, so the callback is bound to its
        // lifetime.
        const auto question = UIManager::Open<PopupCommon>(
            {"Destroy Units", "Are you okay?", "Okay", WhileAlive(this, [this] { Dismiss(); }), "Cancel"});
        if (question) question->Swap2ButtonsColor();
    }

    void Dismiss() {
        PlayInfo::Inst()->ReserveUnits = tempReserveUnits;
        // Saved at once: a stop before the next change would otherwise bring the dismissed units back, refunds lost.
        PlayInfo::Inst()->SetDirty();
        // The exchange empties the marked units as it hands them over, so they are paid for once
        // and the Rebuild below shows an empty list.
        Dialogs::Alert(GetDestroyResult(std::exchange(tempDeleteUnits, {})));
        Rebuild();
    }

    Prefab goItemUnitDeleteSlot;
    Ref<ScrollList> scrDeleteUnits, scrReserveUnits;
    Ref<Button> btnMoveToDelete, btnMoveToReserve;
    IdCounts tempReserveUnits, tempDeleteUnits;
    std::string selectedUnitId;
    int maxCount = 0;
};
HEXFIEF_COMPONENT(PopupUnitDelete);

}  // namespace hexfief
