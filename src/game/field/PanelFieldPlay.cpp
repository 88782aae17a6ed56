/*
 * Turns taps on squads and outposts into cards, the player's in one corner and the enemy and
 * neutral ones in the other. A corner shows its squad or its outpost, as showing one hides the
 * other. When another side's squad is tapped while the player's squad card is up, both cards also
 * get the match-up of the two. Opening the panel or engaging a squad clears both corners.
 */
#include "game/field/Squad.h"
#include "game/field/SquadCards.h"
#include "game/player/Formulas.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// The screen of field play. Each side has one corner, for the card of its squad or its outpost last tapped.
class PanelFieldPlay final : public NPanel {
public:
    static void Describe(Schema<PanelFieldPlay>& schema) {
        schema.Base<NPanel>();
        schema.Field("player", &PanelFieldPlay::player).Required();
        schema.Field("enemy", &PanelFieldPlay::enemy).Required();
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        // Nothing has been tapped yet, so both corners start empty whatever the prefab shows.
        player.Hide();
        enemy.Hide();
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        switch (gameEvent) {
            case GameEvent::FIELD_OnClick_PlayerSquad: return player.ShowSquad(*values[0].As<Ref<Squad>>());
            case GameEvent::FIELD_OnClick_EnemySquad:
            case GameEvent::FIELD_OnClick_NeutralSquad:
                enemy.ShowSquad(*values[0].As<Ref<Squad>>());
                // An open player card implies that ShowSquad has filled it, so ShowMatchUp can
                // read both infos.
                if (player.squad->Object().ActiveSelf()) ShowMatchUp();
                return;
            case GameEvent::FIELD_OnClick_PlayerOutpost: return player.ShowOutpost();
            case GameEvent::FIELD_OnClick_EnemyOutpost:
            case GameEvent::FIELD_OnClick_NeutralOutpost: return enemy.ShowOutpost();
            // The cards would tell of the squads as they were before the battle.
            case GameEvent::FIELD_OnTriggerEnter_EngageSquad:
                player.Hide();
                enemy.Hide();
                return;
            default: return;
        }
    }

private:
    struct Cards {
        static void Describe(Schema<Cards>& schema) {
            schema.Field("squad", &Cards::squad).Required();
            schema.Field("outpost", &Cards::outpost).Required();
        }

        void Hide() const {
            squad->Object().SetActive(false);
            outpost->Object().SetActive(false);
        }
        void ShowSquad(const Squad& shown) const {
            outpost->Object().SetActive(false);
            squad->Object().SetActive(true);
            squad->Set(shown.info);
        }
        void ShowOutpost() const {
            squad->Object().SetActive(false);
            outpost->Object().SetActive(true);
        }

        Ref<UI_SimpleSquadInfo> squad;
        Ref<UI_SimpleOutpostInfo> outpost;
    };

    void ShowMatchUp() const {
        const SquadInfo &ours = *player.squad->squadInfo, &theirs = *enemy.squad->squadInfo;
        // Without a unit on the player's side there is nothing to compare, so neither card is
        // given a match-up.
        if (ours.unitId.empty()) return;
        // The arguments change places so that each card gets the difference as seen from its own
        // side.
        player.squad->SetMatchUp(KQFormula::GetAffinityDiff_Squad(ours, theirs));
        enemy.squad->SetMatchUp(KQFormula::GetAffinityDiff_Squad(theirs, ours));
    }

    Cards player, enemy;
};

HEXFIEF_COMPONENT(PanelFieldPlay);

}  // namespace hexfief
