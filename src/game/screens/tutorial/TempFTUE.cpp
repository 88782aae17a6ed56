#include "game/field/FieldPlayManager.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/EventManager.h"
#include "game/map/MapPlayManager.h"
#include "game/map/Player.h"
#include "game/map/TilemapManager.h"
#include "game/player/PlayInfo.h"
#include "game/quest/QuestManager.h"
#include "game/ui/UIManager.h"

namespace hexfief {

/// Sends a new player into the opening field, and has the opening quest offered when that is over: the map's panel
/// holds that quest back, and nothing else would ever offer it.
class TempFTUE final : public Component {
private:
    void OnStart() override {
        if (QuestManager::Inst()->GetAvailableQuest() != "0") return;
        AnalyticsManager::LogTutorialStart(Inflow::BattleStart);
        EventManager::AddEventListener(this, &TempFTUE::OnGameEvent);
    }

    void OnGameEvent(GameEvent gameEvent, const Values&) {
        if (gameEvent == GameEvent::MAP_ExitField) {
            // The player has yet to meet the lord, and would not know where to look for him.
            TilemapManager::Inst()->MoveCameraToTile(MapPlayManager::Inst()->player->Pos());
            OfferOpeningQuest();
        }
        // The field is entered from a standing map, and only while its first field is still to be won: a player
        // stopped between that field and the quest would otherwise be sent into the next one.
        if (gameEvent != GameEvent::MapPlayReady) return;
        if (PlayInfo::Inst()->ClearFieldIdx() == -1) {
            Run(EnterOpeningField());
        } else {
            OfferOpeningQuest();
        }
    }

    Sequence EnterOpeningField() {
        co_await Seconds(0.6f);
        while (UIManager::IsOpened("PopupQuest")) co_await Seconds(0.1f);
        // The field takes the whole screen from the map, so the map's popups that the player has opened meanwhile
        // go: a full screen hides only the panel below it, and the map's buttons would stay live under the field.
        while (UIManager::TopPanel() && UIManager::TopPanel() != MapPlayManager::Inst()->PanelMapPlay) {
            UIManager::Close(UIManager::TopPanel());
        }
        FieldPlayManager::Find()->EnterField();
        AnalyticsManager::LogTutorialStart(Inflow::BattleFtue);
    }

    void OfferOpeningQuest() {
        EventManager::RemoveEventListener(this, &TempFTUE::OnGameEvent);
        EventManager::RequestEvent(GameEvent::QuestReady);
    }
};

HEXFIEF_COMPONENT(TempFTUE);

}  // namespace hexfief
