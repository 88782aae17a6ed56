/*
 * Watches for contact between squads and asks for a battle when a player squad meets an enemy that
 * can fight. The request carries the tile, the player squad and the enemy squad in that order,
 * either straight to the event or by way of the tutorial popup.
 */
#include "engine/physics/Collider.h"
#include "game/field/Squad.h"
#include "game/map/TilemapManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/ui/UIManager.h"

namespace hexfief {

/// Beside a squad's contact trigger: turns a player squad's touch of another side's into a battle.
class BattleEngageDetector final : public Component, public ContactListener {
public:
    static void Describe(Schema<BattleEngageDetector>& schema) {
        schema.Field("squad", &BattleEngageDetector::squad).Required();
    }

private:
    void OnTriggerEnter(Collider& other) override {
        const auto play = GamePlayManager::Inst();
        // Only the player's side acts on a touch, so two squads that both carry a detector do not
        // start the same battle twice. Outside field play contacts are ignored.
        if (play->sceneState != SceneStateType::Field || !squad->CanBattle() || !squad->IsPlayer()) return;
        const auto enemy = SquadOf(other);
        if (!enemy || !enemy->CanBattle() || enemy->IsPlayer()) return;

        const auto map = TilemapManager::Inst();
        const Vec3 enemyPosition = enemy->Object().Position();
        // The tile halfway between the squads is preferred. If there is none at that point, the
        // tile under the enemy stands in; that lookup can come back empty too.
        auto tile = map->GetTileInOrder((squad->Object().Position() + enemyPosition) / 2.0f);
        if (!tile) tile = map->GetTileInOrder(enemyPosition);

        if (PlayInfo::Inst()->Get_TutoDone("BATTLE_ENGAGE")) {
            EventManager::RequestEvent(GameEvent::FIELD_OnTriggerEnter_EngageSquad, {tile, squad, enemy});
        } else {
            // The field stands still until the tutorial announces the contact.
            play->sceneState = SceneStateType::Battle;
            UIManager::Open("PopupTutorial", {tile, squad, enemy});
        }
    }

    static Ref<Squad> SquadOf(const Collider& contact) {
        const auto parent = contact.Object().Parent();
        // The squad sits on the parent of the contact object, so a collider without a parent, on
        // another layer or not a trigger yields null.
        const bool isContact = contact.isTrigger && contact.Object().Layer() == "InteractionObject";
        return isContact && parent ? parent->Get<Squad>() : nullptr;
    }

    Ref<Squad> squad;
};

HEXFIEF_COMPONENT(BattleEngageDetector);

}  // namespace hexfief
