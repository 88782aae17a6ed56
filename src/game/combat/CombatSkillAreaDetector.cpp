/*
 * Turns the drag events of a spell card into a list of targets and, at the end, into a cast. The
 * start of a drag fills the list at once for a whole side; for an area card, the collider's enter
 * and exit contacts keep it up to date while the circle follows the pointer over the ground. The
 * end of the drag passes the list to the mediator, unless the card lies in the cancel area. `card`
 * tells whether a drag is on, and the object is active only for that time.
 */
#include "engine/physics/Physics.h"
#include "game/combat/CombatCameraController.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatSpellCardHand.h"
#include "game/combat/CombatUnit.h"
#include "game/combat/CombatUnitOverlays.h"
#include "game/framework/NDebug.h"
#include "game/player/Formulas.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// Marks the units that the held card would strike: a whole side, or those in a circle under the finger. It casts the
/// card on them when that is let go.
class CombatSkillAreaDetector final : public Component, public ContactListener {
public:
    static void Describe(Schema<CombatSkillAreaDetector>& schema) {
        schema.Field("efxBlue", &CombatSkillAreaDetector::efxBlue).Required();
        schema.Field("efxRed", &CombatSkillAreaDetector::efxRed).Required();
        schema.Field("col", &CombatSkillAreaDetector::col).Required();
        schema.Field("scaleOffset", &CombatSkillAreaDetector::scaleOffset);
    }

private:
    void OnStart() override {
        Object().SetActive(false);
        // The events have to arrive while the object is inactive, since `BeginDrag` is what
        // switches it on.
        EventManager::AddEventListener(this, &CombatSkillAreaDetector::OnGameEvent);
    }

    // The panel may close in the middle of a drag.
    void OnUpdate() override {
        if (!card) Reset();
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) {
        if (gameEvent == GameEvent::COMBAT_SpellCard_BeginDrag) return BeginDrag(values[0]);
        // `card` is set only after its row was found, so from here on `cardData` can be read.
        if (!card) return;
        if (gameEvent == GameEvent::COMBAT_SpellCard_Drag && IsAreaCard()) Aim(values[1].As<PointerEvent>().position);
        if (gameEvent == GameEvent::COMBAT_SpellCard_EndDrag) EndDrag();
    }

    bool IsAreaCard() const {
        return cardData->target == SpellTargetType::EnemyArea || cardData->target == SpellTargetType::PlayerArea;
    }
    // Each target type other than these two counts as aimed at the enemy.
    bool AimsAtPlayer() const {
        return cardData->target == SpellTargetType::PlayerAll || cardData->target == SpellTargetType::PlayerArea;
    }

    void BeginDrag(const Value& held) {
        Reset();
        const auto panel = UIManager::GetExistPanel("PanelCombat");
        if (!panel) return Log::Error("panelCombat is null");
        if (!held.Is<Ref<CombatSpellCard>>()) {
            return NDebug::LogErrorFormat("spell card is null in parameter {0}", Object().Name());
        }
        cardData = TD::SpellCard(held.As<Ref<CombatSpellCard>>()->info->id);
        // `card` stays empty without a row, so the rest of this drag is ignored.
        if (!cardData) return;
        card = held.As<Ref<CombatSpellCard>>();
        hand = panel->Object().GetInChildren<CombatSpellCardHand>(Search::All);

        efxBlue->SetActive(cardData->target == SpellTargetType::PlayerArea);
        efxRed->SetActive(cardData->target == SpellTargetType::EnemyArea);
        // Off for a whole side, or contacts would take units off the list that was filled at the
        // start.
        col->SetEnabled(IsAreaCard());
        if (IsAreaCard()) {
            // An `effectArea` of 30 with the default offset of 0.1 gives a scale of 3.
            Object().SetLocalScale(Vec3(scaleOffset * cardData->effectArea));
        } else {
            for (const auto& unit : CombatManager::Inst()->playInfo.Side(AimsAtPlayer())) Mark(unit);
        }
        Object().SetActive(true);
    }

    void Aim(Vec2 pointer) {
        const Ray ray = CombatManager::Inst()->camController->mainCam->ScreenPointToRay(pointer);
        // Where the pointer meets no ground, the area stays at its last place.
        if (const auto hit = Physics::Raycast(ray, LayerMask::Of({"Combat_Ground"}))) {
            Object().SetPosition(KQFormula::GetZPosApplied(hit->point, true));
        }
    }

    // The card has already left the hand's hold when this runs, so `AlignUnused` can send a
    // cancelled one back to its slot.
    void EndDrag() {
        if (hand->cancelCardArea->isCardInArea) {
            hand->AlignUnused(true);
        } else {
            CombatManager::Inst()->mediator.ProcessSpell({cardData->id, targetUnits});
            // Set before the event is sent: the hand lays out the unused cards on
            // `COMBAT_SpellCard_Play`, and the card itself reads the flag afterwards to choose
            // between hiding and going back.
            card->info->isUsed = true;
            EventManager::RequestEvent(GameEvent::COMBAT_SpellCard_Play, {card});
        }
        Reset();
    }

    // Runs before a drag as well as after it, so no mark of an earlier card is left. Units may
    // have been destroyed since they were marked.
    void Reset() {
        for (const auto& unit : std::exchange(targetUnits, {})) {
            if (unit) unit->targetIndicator->SetOff();
        }
        card = nullptr;
        Object().SetActive(false);
    }

    // The collider meets units of both sides, hence the test of the side. A unit already listed is
    // not added again, or the spell would strike it twice.
    void Mark(Ref<CombatUnit> unit) {
        if (!unit || !unit->IsAlive() || unit->info.isPlayer != AimsAtPlayer()) return;
        unit->targetIndicator->SetOn(AimsAtPlayer());
        if (std::ranges::count(targetUnits, unit) == 0) targetUnits.push_back(unit);
    }

    void OnTriggerEnter(Collider& other) override { Mark(other.Get<CombatUnit>()); }

    void OnTriggerExit(Collider& other) override {
        const auto unit = other.Get<CombatUnit>();
        if (!unit) return;
        unit->targetIndicator->SetOff();
        std::erase(targetUnits, unit);
    }

    Ref<GameObject> efxBlue, efxRed;
    Ref<Collider> col;
    /// The area's scale for each unit of a card's `effectArea`.
    float scaleOffset = 0.1f;

    /// Set during a drag.
    Ref<CombatSpellCard> card;
    // Keeps its last value after a drag, so it means something only while `card` is set.
    const SpellcardDataRow* cardData = nullptr;
    Ref<CombatSpellCardHand> hand;
    CombatUnits targetUnits;
};

HEXFIEF_COMPONENT(CombatSkillAreaDetector);

}  // namespace
}  // namespace hexfief
