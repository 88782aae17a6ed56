/*
 * Draws the home base from PlayInfo and carries out unit draws. OnEnable and the game events it
 * listens to refresh the slots and the draw buttons. A draw begins with a button or with the
 * StartGacha event, and both pass through RequestDraw, which chooses between a ticket and a price
 * and may ask the player first. StartGacha then picks the unit, books it and its cost in PlayInfo,
 * and raises StartGachaEffect.
 */
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"
#include "game/framework/SoundManager.h"
#include "game/player/PlayInfo.h"
#include "game/screens/domain/DomainSlot.h"
#include "game/screens/domain/Draws.h"
#include "game/screens/map/ItemResource.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PopupCommon.h"

namespace hexfief {

/// The player's home base: its buildings, its tents and the draws. It lies inside the map's panel and is shown and
/// hidden there, never opened on the stack.
class PopupDomain final : public NPanel {
public:
    /// What a draw button says of its tickets or its price.
    struct Stock {
        static void Describe(Schema<Stock>& schema) {
            schema.Field("icon", &Stock::icon).Required();
            schema.Field("text", &Stock::text).Required();
        }

        Ref<Image> icon;
        Ref<Label> text;
    };

    static void Describe(Schema<PopupDomain>& schema) {
        schema.Base<NPanel>();
        schema.Field("domainBuildingSlots", &PopupDomain::domainBuildingSlots).Required();
        schema.Field("domainTentSlots", &PopupDomain::domainTentSlots).Required();
        schema.Field("itemResource", &PopupDomain::itemResource).Required();
        schema.Field("stocks", &PopupDomain::stocks).Required();
        schema.Action("OnClickGacha", &PopupDomain::OnClickGacha);
        schema.Action("OnClickDelete", &PopupDomain::OnClickDelete);
        schema.Action("OnClickExit", &PopupDomain::OnClickExit);
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        switch (gameEvent) {
            case GameEvent::DomainObjectBuilt: return SetDomainObjects();
            case GameEvent::FreeGachaUpdate: return SetFreeGachaCount();
            // Sent by the results panel for one more draw. Only the grade is taken from the row,
            // and RequestDraw looks the row up anew, so the event meets the same checks as a
            // button.
            case GameEvent::StartGacha:
                return RequestDraw(values[0].As<const GachaDataRow*>()->gachaGrade, values[1].As<bool>());
            default: return;
        }
    }

private:
    // While hidden the panel hears no events, so it catches up with PlayInfo here.
    void OnEnable() override {
        SetDomainObjects();
        SetFreeGachaCount();
        EventManager::AddEventListener(this, &PopupDomain::OnGameEvent);
    }

    void OnDisable() override { EventManager::RemoveEventListener(this, &PopupDomain::OnGameEvent); }

    void SetDomainObjects() {
        const PlayInfo& info = *PlayInfo::Inst();
        for (const auto& slot : domainBuildingSlots) slot->SetSlot(ValueOr(info.DomainObjects, slot->Index));
        for (const auto& slot : domainTentSlots) slot->SetSlot(ValueOr(info.DomainTents, slot->Index));
    }

    void SetFreeGachaCount() {
        for (const auto& [grade, stock] : stocks) {
            const int tickets = PlayInfo::Inst()->GetFreeGachaCount(grade);
            // The row is looked up only without tickets, so a null row means either tickets or no
            // draw of this grade. Both hide the icon; the text then reads "Free x2" for two
            // tickets, or stays blank.
            const GachaDataRow* row = tickets > 0 ? nullptr : Draws::Row(grade);
            stock.icon->Object().SetActive(row);
            stock.text->SetText(tickets > 0 ? Format("Free x{0}", tickets) : "");
            if (!row) continue;
            ORVAExtension::SetResourceIcon(stock.icon, Draws::ShownPrice(*row).resource);
            stock.text->SetText(Format("x{0}", Draws::ShownPrice(*row).amount));
        }
    }

    void OnClickExit() {
        SoundManager::Inst()->StartPlaylist("bgm_field", 1);
        Object().SetActive(false);
        itemResource->OpenPopup(false);
    }

    void OnClickDelete() { UIManager::Open("PopupUnitDelete"); }
    void OnClickGacha(GachaGrade grade) { RequestDraw(grade, true); }

    void RequestDraw(GachaGrade grade, bool askUseResource) {
        if (Draws::RefuseIfReserveFull()) return;
        const GachaDataRow* row = Draws::Row(grade);
        if (!row) return NDebug::LogErrorFormat("[PopupDomain] There is no {0} draw at this lord level", grade);
        // A ticket goes before any price, and without a question, whatever askUseResource says.
        if (PlayInfo::Inst()->GetFreeGachaCount(grade) > 0) return StartGacha(*row, true);

        // One price a line, so that two prices never run together, and the question on a line of its own.
        std::vector<std::string> prices;
        // Each price has to be covered before anything is asked or taken: with two prices, a
        // shortage of the second ends the request even if the first could be paid.
        for (const auto& [resource, amount] : Draws::Prices(*row)) {
            if (amount <= 0) continue;
            prices.push_back(Format(TD::PopupText(EnumName(resource) + "Minus")->popupTextEng, amount));
            if (PlayInfo::Inst()->GetResource(resource) >= amount) continue;
            Dialogs::Alert(Format("No free gacha available and not enough {0}", resource));
            return;
        }
        // The dialog's button may run this long after the call has returned, so WhileAlive ties it
        // to the panel.
        const Action draw = WhileAlive(this, [this, row] { StartGacha(*row, false); });
        if (!askUseResource) return draw();
        const auto dialog = UIManager::Open<PopupCommon>(
            {"Alert", Join(prices, "\n") + "\nAre you okay?", "Cancel", nullptr, "Go!", draw});
        if (dialog) dialog->Swap2ButtonsColor();
    }

    /// Nothing is taken unless a unit comes of it.
    void StartGacha(const GachaDataRow& row, bool isFree) {
        // A roll from 0 to 100 decides the tier, and the unit is picked for that tier. Both steps
        // come before PlayInfo is touched, so a failed pick leaves resources and tickets as they
        // were.
        const CombatUnitDataRow* unit = Draws::PickUnit(row, Draws::TierOf(row, Random::Range(0.0f, 100.0f)));
        if (!unit) return NDebug::LogError("[PopupDomain] There is no unit to draw");

        PlayInfo& info = *PlayInfo::Inst();
        for (const auto& [resource, amount] : Draws::Prices(row)) {
            if (!isFree && amount > 0) info.AddResource(resource, -amount);
        }
        // The unit is booked before the effect is asked for, since the results panel reads its
        // counts from PlayInfo and expects the new unit in them.
        info.AddReserveUnit(unit->id, 1);
        EventManager::RequestEvent(GameEvent::StartGachaEffect, {unit->id, row.gachaGrade});
        if (isFree) info.AddFreeGachaCount(row.gachaGrade, -1);
        // Written now: a unit the player has seen drawn, and paid for, must not be lost with the next stop.
        info.SetDirty();
        SetFreeGachaCount();
    }

    std::vector<Ref<DomainSlot>> domainBuildingSlots, domainTentSlots;
    Ref<ItemResource> itemResource;
    OrderedMap<GachaGrade, Stock> stocks;
};
HEXFIEF_COMPONENT(PopupDomain);

}  // namespace hexfief
