/*
 * Connects the debug console's events to small functions that change the running game directly.
 * Inject does the wiring, and the functions reach the managers through their singletons at the
 * moment an event fires, so the wiring holds no pointer to them. Those for combat and stamina do
 * nothing while their manager is absent.
 */
#include "game/screens/debug/CheatInjector.h"

#include "engine/core/Random.h"
#include "game/combat/CombatManager.h"
#include "game/framework/EventManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/player/StaminaManager.h"
#include "game/player/debug/DebugOptions.h"
#include "game/quest/QuestManager.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

// The resource is a template argument, so each instance takes just the amount and fits an event
// that carries one number. The event and the coin burst follow the change, so that listeners read
// the new total.
template <ResourceType kType>
void AddResource(int value) {
    PlayInfo::Inst()->AddResource(kType, value);
    EventManager::RequestEvent(GameEvent::ResourceChanged, {value});
    UIManager::CoinBurst(kType, value);
}

void AddSingleCard() {
    // The test keeps Pick from an empty list. For a card not yet held, the map's operator[] makes
    // an entry of 0, which then becomes 1.
    if (!TD::SpellCards().empty()) ++PlayInfo::Inst()->Spellcards[Random::Pick(TD::SpellCards())->id];
}

void AddAllCard(int value) {
    for (const SpellcardDataRow* card : TD::SpellCards()) PlayInfo::Inst()->Spellcards[card->id] += value;
}

void SetRefillCard(bool isOn) {
    if (const auto combat = CombatManager::Inst()) combat->isRefillCard = isOn;
}

void CompleteBossQuest() {
    const std::map<int, std::string> bossQuests = {{1, "12"}, {2, "14"}, {3, "16"}};
    // Stage 2, for example, clears quest "14". A stage outside the map yields an empty id, and
    // nothing is cleared.
    const std::string id = ValueOr(bossQuests, PlayInfo::Inst()->Stage());
    if (!id.empty()) QuestManager::Inst()->ClearQuest(id, false, 1);
}

void RefillStamina() {
    if (const auto manager = StaminaManager::Inst()) manager->SetStamina(manager->MaxStamina());
}

void ChangeDaytime() {
    GamePlayManager::Inst()->FlipDayTime();
    GamePlayManager::Inst()->ApplyDayLight();
}

}  // namespace

HEXFIEF_COMPONENT(CheatInjector);

void CheatInjector::Inject() {
    const auto answer = [this](auto& event, auto handler) {
        // Disconnecting comes first, because with two handlers left by two calls a request for 100
        // gold would add 200.
        event.Disconnect(this);
        event.Connect(Ref<Referable>(this), handler);
    };
    DebugEvents& events = Global<DebugEvents>();
    answer(events.OnAddGold, AddResource<ResourceType::Gold>);
    answer(events.OnAddWood, AddResource<ResourceType::Wood>);
    answer(events.OnAddIron, AddResource<ResourceType::Iron>);
    answer(events.OnAddJewel, AddResource<ResourceType::Jewel>);
    // Clears the whole reserve, not a single unit.
    answer(events.OnRemoveReserveUnit, [] { PlayInfo::Inst()->ReserveUnits.clear(); });
    answer(events.OnAddSingleCard, AddSingleCard);
    answer(events.OnAddAllCard, AddAllCard);
    answer(events.OnRemoveAllCard, [] { PlayInfo::Inst()->Spellcards.clear(); });
    answer(events.OnActivateRefillCard, [] { SetRefillCard(true); });
    answer(events.OnDeactiveRefillCard, [] { SetRefillCard(false); });
    answer(events.OnCompleteBossQuest, CompleteBossQuest);
    answer(events.OnRefillStamina, RefillStamina);
    answer(events.OnChangeDayTime, ChangeDaytime);
    answer(events.OnChangeTimeScale, Time::SetScale);
}

}  // namespace hexfief
