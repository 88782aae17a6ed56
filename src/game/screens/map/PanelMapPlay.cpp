/*
 * Fills the map's overlay from the player's state when it opens, then refreshes one part at a time
 * as game events arrive. Most of the control flow runs through `OnGameEvent`, which hands each
 * event it knows to a small updater. Quest toasts take the longest path: `ReplaceToast` slides the
 * old card out, `ShowToast` fills it and slides it in, and the end of that move may request
 * `ShowQuestCanClear`, which `ShowCanClear` answers by setting the mark. The updaters read
 * `PlayInfo` afresh or take the event's values, so the panel keeps no copy of the counters.
 */
#include "game/screens/map/PanelMapPlay.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/framework/SoundManager.h"
#include "game/player/PlayInfo.h"
#include "game/player/StaminaManager.h"
#include "game/quest/QuestConditions.h"
#include "game/quest/QuestManager.h"
#include "game/screens/map/ItemResource.h"
#include "game/screens/map/ItemSquadUnit.h"
#include "game/screens/map/MapFinger.h"
#include "game/screens/map/MapToasts.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(ItemSquadUnit);
HEXFIEF_COMPONENT(PanelMapPlay);

void PanelMapPlay::Describe(Schema<PanelMapPlay>& schema) {
    schema.Base<NPanel>();
    schema.Field("goItemUnitSlot", &PanelMapPlay::goItemUnitSlot).Required();
    schema.Field("goPopupDomain", &PanelMapPlay::goPopupDomain).Required();
    schema.Field("domainItemResource", &PanelMapPlay::domainItemResource).Required();
    schema.Field("questToast", &PanelMapPlay::questToast).Required();
    schema.Field("randomQuestToast", &PanelMapPlay::randomQuestToast).Required();
    schema.Field("gachaToast", &PanelMapPlay::gachaToast).Required();
    schema.Field("goProducing", &PanelMapPlay::goProducing).Required();
    schema.Field("finger", &PanelMapPlay::finger).Required();
    schema.Field("pnlSentiment", &PanelMapPlay::pnlSentiment).Required();
    schema.Field("pnlGold", &PanelMapPlay::pnlGold).Required();
    schema.Field("pnlWood", &PanelMapPlay::pnlWood).Required();
    schema.Field("pnlIron", &PanelMapPlay::pnlIron).Required();
    schema.Field("sliderStamina", &PanelMapPlay::sliderStamina).Required();
    schema.Field("sliderExp", &PanelMapPlay::sliderExp).Required();
    schema.Field("txtStamina", &PanelMapPlay::txtStamina).Required();
    schema.Field("txtLordLevel", &PanelMapPlay::txtLordLevel).Required();
    schema.Field("txtSquadPower", &PanelMapPlay::txtSquadPower).Required();
    schema.Field("trsSquadUnits", &PanelMapPlay::trsSquadUnits).Required();
    schema.Action("OnClickOpen", &PanelMapPlay::OnClickOpen);
    schema.Action("OnClickDomain", &PanelMapPlay::OnClickDomain);
}

void PanelMapPlay::OnOpen(const Values& values) {
    NPanel::OnOpen(values);
    // Starts with a wait of half a second, so the rest of this method has run before `QuestReady`
    // is requested.
    Run(ReadyQuest(), WhenHidden::Pause);
    UpdateLordLevel();
    SetSquadUnits();
    UpdateExpBar();
    // Reopened after a combat, the panel would show nothing until the next announcement.
    if (const auto stamina = StaminaManager::Inst()) UpdateStamina(stamina->Stamina(), stamina->MaxStamina());
    // A combat closes the panel, and orders run on meanwhile.
    goProducing->SetActive(!PlayInfo::Inst()->ProdSoldiersCount.empty());
    // Until this slide ends `IsOut` is false, so a `ShowGachaToast` event that comes meanwhile is
    // ignored.
    gachaToast->SlideOut();
}

// The layout of `values` depends on the event: the quest's id for the quest toasts, the current
// amount and then the maximum for stamina, the target and a flag for the finger. Events without a
// case are ignored.
void PanelMapPlay::OnGameEvent(GameEvent gameEvent, const Values& values) {
    switch (gameEvent) {
        case GameEvent::ShowQuestToast: return ReplaceToast(values[0].As<std::string>(), false);
        case GameEvent::RandomShowQuestToast: return ReplaceToast(values[0].As<std::string>(), true);
        case GameEvent::ShowQuestCanClear: return ShowCanClear(values[0].As<std::string>());
        case GameEvent::RandomHideQuestToast: randomQuestToast->SetCanClear(true); return randomQuestToast->SlideOut();
        case GameEvent::BATTLE_SETUP:
        case GameEvent::BATTLE_ExitToField: return Object().SetActive(false);
        case GameEvent::UI_ProducingUnits: return goProducing->SetActive(true);
        case GameEvent::UI_ProducingEnd:
            goProducing->SetActive(false);
            UIManager::Open("PopupToastMessage", {TD::TextString("Soldier_Produce_Success")});
            return;
        case GameEvent::UI_ShowFinger: return finger->ShowFinger(values[0].As<Ref<GameObject>>(), values[1].As<bool>());
        case GameEvent::StaminaChanged: return UpdateStamina(values[0].As<float>(), values[1].As<float>());
        case GameEvent::CombatEnd:
        case GameEvent::UpdateSquadUnits: return SetSquadUnits();
        case GameEvent::LordLevelUp: return UpdateLordLevel();
        case GameEvent::UpdateExp: return UpdateExpBar();
        case GameEvent::StartGachaEffectHideCanvas: return SetVisible(false);
        case GameEvent::EndGachaEffect: return SetVisible(true);
        case GameEvent::ShowGachaToast: return ShowGachaToast();
        case GameEvent::HideGachaToast: return gachaToast->SlideOut();
        case GameEvent::OpenDomain: return goPopupDomain->SetActive(true);
        default: return;
    }
}

// Types without a counter on this panel get the zero vector, which a caller can't tell from a real
// position.
Vec3 PanelMapPlay::GetResourceIconPos(ResourceType type) const {
    switch (type) {
        case ResourceType::Sentiment: return pnlSentiment->Position();
        case ResourceType::Gold: return pnlGold->Position();
        case ResourceType::Wood: return pnlWood->Position();
        case ResourceType::Iron: return pnlIron->Position();
        default: return Vec3(0);
    }
}

// The panel's name comes in as the action's argument, so one handler can serve several buttons.
void PanelMapPlay::OnClickOpen(const std::string& panelName) { UIManager::Open(panelName); }

// Does more than the `OpenDomain` event, which just activates the popup: the button also changes
// the music, opens the resource item and asks for the player to be stopped.
void PanelMapPlay::OnClickDomain() {
    SoundManager::Inst()->StartPlaylist("bgm_domain", 1);
    goPopupDomain->SetActive(true);
    domainItemResource->OpenPopup(true);
    EventManager::RequestEvent(GameEvent::MAP_StopPlayer);
}

// The available quest is read after the wait, so a change made during that half second counts.
Sequence PanelMapPlay::ReadyQuest() {
    co_await Seconds(0.5f);
    // The opening quest waits for the opening field.
    if (QuestManager::Inst()->GetAvailableQuest() != "0") EventManager::RequestEvent(GameEvent::QuestReady);
}

void PanelMapPlay::SetSquadUnits() {
    const auto info = PlayInfo::Inst();
    // The slots are built anew each time. Without this, every squad event would add a second set
    // after the first.
    trsSquadUnits->DestroyChildren();
    for (const auto& [unitId, count] : info->SquadUnits) {
        Instantiate<ItemSquadUnit>(goItemUnitSlot, trsSquadUnits)->SetData(unitId, count);
    }
    txtSquadPower->SetText(ToText(info->GetSquadPower()));
}

void PanelMapPlay::UpdateLordLevel() { txtLordLevel->SetText(Format("Lv.{0}", PlayInfo::Inst()->PlayerLord->Level)); }

void PanelMapPlay::UpdateExpBar() {
    const auto info = PlayInfo::Inst();
    // The casts keep the fraction: with whole numbers, 30 / 120 would give 0 instead of 0.25, and
    // the bar would stay empty until the level was full.
    sliderExp->SetValue(float(info->GetCurrentExp()) / float(info->GetNextLevelExp()));
}

// The label shows the amounts and the slider their ratio: 45 of 60 gives "45.0 / 60.0" and 0.75.
void PanelMapPlay::UpdateStamina(float value, float max) {
    txtStamina->SetText(Format("{0:N1} / {1:N1}", value, max));
    sliderStamina->SetValue(value / max);
}

// Works through the canvas group and leaves the object active, unlike the battle events, which
// deactivate it.
void PanelMapPlay::SetVisible(bool visible) {
    const auto group = Get<CanvasGroup>();
    group->alpha = visible ? 1 : 0;
    // The tap that skips a draw must not press an unseen button.
    group->interactable = visible;
}

void PanelMapPlay::ReplaceToast(const std::string& id, bool isRandom) {
    const auto toast = isRandom ? randomQuestToast : questToast;
    // The card is reused, so the old quest's mark has to go before the next quest is shown on it.
    toast->SetCanClear(false);
    // The id is captured by copy, because the reference may be gone when the slide ends. If a
    // second quest arrives during the slide, its `SlideOut` drops this callback, and only the
    // later quest is shown.
    toast->SlideOut([this, id, isRandom] { ShowToast(id, isRandom); });
}

void PanelMapPlay::ShowToast(const std::string& id, bool isRandom) {
    const QuestDataRow* quest = LocalDb::GetData<QuestDataRow>(id);
    // The card is already out by now, so an id without a row leaves it hidden.
    if (!quest) return;
    const auto toast = isRandom ? randomQuestToast : questToast;
    toast->SetData(id, VrbDataUtil::QuestTitle(quest), VrbDataUtil::QuestText(quest), isRandom);
    // `ReplaceToast` took the mark away, so a quest whose conditions were met beforehand needs it
    // set again once the card rests in view. The current id is asked for at that moment, since the
    // quest may have changed during the slide.
    toast->SlideIn([isRandom] {
        const auto quests = QuestManager::Inst();
        const std::string current = isRandom ? quests->CurrentRandomQuestId() : quests->CurrentQuestId();
        if (!current.empty() && quests->CanQuestClear(current)) {
            EventManager::RequestEvent(GameEvent::ShowQuestCanClear, {current});
        }
    });
}

void PanelMapPlay::ShowCanClear(const std::string& id) {
    const QuestDataRow* quest = LocalDb::GetData<QuestDataRow>(id);
    if (!quest) return;
    // A guide quest must be the one on the card; an announcement for another id changes nothing.
    // For a random quest the type alone decides.
    if (quest->questType == QuestType::Guide && questToast->QuestId() == id) questToast->SetCanClear(true);
    if (quest->questType == QuestType::Random) randomQuestToast->SetCanClear(true);
}

void PanelMapPlay::ShowGachaToast() {
    // While the toast is in view or moving, further requests are ignored, so repeated events don't
    // restart the slide. The config string names the quest that has to be cleared first.
    if (gachaToast->IsOut() && QuestConditions::IsCleared(TD::Config_String(TD::ID_gacha_notice_quest))) {
        gachaToast->SlideIn();
    }
}

}  // namespace hexfief
