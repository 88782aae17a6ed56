/*
 * Waits on the event bus until the map is ready, then either takes a player whose cleared field
 * index is still -1 into the field, or asks for the quest at once. On the first path it stays
 * subscribed, and leaving the field asks for the quest instead. Both paths end in the same
 * request, which also ends the subscription.
 */
#include "game/field/FieldPlayManager.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/EventManager.h"
#include "game/player/PlayInfo.h"
#include "game/quest/QuestManager.h"
#include "game/ui/UIManager.h"

namespace hexfief {

/// Sends a new player into the opening field, and has the opening quest offered when that is over.
class TempFTUE final : public Component {
private:
    void OnStart() override {
        if (!QuestManager::Exists() || QuestManager::Inst()->GetAvailableQuest() != "0") return;
        AnalyticsManager::LogTutorialStart(Inflow::BattleStart);
        EventManager::AddEventListener(this, &TempFTUE::OnGameEvent);
    }

    void OnGameEvent(GameEvent gameEvent, const Values&) {
        if (gameEvent == GameEvent::MAP_ExitField) OfferOpeningQuest();
        if (gameEvent != GameEvent::MapPlayReady) return;
        const auto field = FieldPlayManager::Find();
        if (field && PlayInfo::Inst()->ClearFieldIdx() == -1) {
            Run(EnterOpeningField(field));
        } else {
            OfferOpeningQuest();
        }
    }

    // Polls every 0.1 seconds while the quest popup is open, so that the field does not start
    // beneath it.
    Sequence EnterOpeningField(Ref<FieldPlayManager> field) {
        co_await Seconds(0.6f);
        while (UIManager::IsOpened("PopupQuest")) co_await Seconds(0.1f);
        field->Object().SetActive(true);
        field->EnterField();
        AnalyticsManager::LogTutorialStart(Inflow::BattleFtue);
    }

    void OfferOpeningQuest() {
        // Unsubscribing comes before the request, so a later map or field event cannot offer the
        // quest again.
        EventManager::RemoveEventListener(this, &TempFTUE::OnGameEvent);
        EventManager::RequestEvent(GameEvent::QuestReady);
    }
};

HEXFIEF_COMPONENT(TempFTUE);

}  // namespace hexfief
