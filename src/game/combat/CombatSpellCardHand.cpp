/*
 * Keeps the player's spell cards in their slots, slows the clock while one is held and brings some
 * cards back after they were played. Every change of the hand goes through `isUsed` followed by
 * `AlignUnused`, which places the unused cards anew. The cancel area is driven by the hand's event
 * listener, and the description listens to the same drag events by itself. Listeners are added in
 * `Initialize` and taken away in `Dispose`, so the two calls belong in pairs.
 */
#include "game/combat/CombatSpellCardHand.h"

#include "engine/core/Time.h"
#include "game/combat/CombatManager.h"
#include "game/combat/PopupCombatMenu.h"
#include "game/framework/ORVAMathUtil.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr float kReturnSeconds = 1;

bool IsInHand(const Ref<CombatSpellCard>& card) { return !card->info->isUsed; }

}  // namespace

HEXFIEF_COMPONENT(CombatCancelCardArea);
HEXFIEF_COMPONENT(CombatSpellCardHand);
HEXFIEF_COMPONENT(CombatSpellCardDescription);

void CombatCancelCardArea::Describe(Schema<CombatCancelCardArea>& schema) {
    schema.Field("cancelAreaRectTransform", &CombatCancelCardArea::cancelAreaRectTransform).Required();
    schema.Field("txtNotice", &CombatCancelCardArea::txtNotice).Required();
    schema.Field("overColor", &CombatCancelCardArea::overColor);
    schema.Field("overScale", &CombatCancelCardArea::overScale);
}

void CombatCancelCardArea::Initialize() {
    Object().SetActive(false);
    SetCardInArea(false);
}

void CombatCancelCardArea::Check(Vec2 pointer) {
    // The pointer's position serves as a world point here, just as a dragged card takes it for its
    // own position.
    SetCardInArea(cancelAreaRectTransform->Rect().ContainsWorldPoint(pointer));
}

// Changes the flag and the look together, so the notice shows what letting go would do.
void CombatCancelCardArea::SetCardInArea(bool isInArea) {
    isCardInArea = isInArea;
    txtNotice->Object().SetLocalScale(Vec3(isInArea ? overScale : 1));
    txtNotice->color = isInArea ? overColor : kWhite;
}

void CombatSpellCardHand::Describe(Schema<CombatSpellCardHand>& schema) {
    schema.Field("rectHand", &CombatSpellCardHand::rectHand).Required();
    schema.Field("trCardPos", &CombatSpellCardHand::trCardPos).Required();
    schema.Field("cancelCardArea", &CombatSpellCardHand::cancelCardArea).Required();
    schema.Field("rtSpawn", &CombatSpellCardHand::rtSpawn).Required();
    schema.Field("goCardPrefab", &CombatSpellCardHand::goCardPrefab).Required();
}

void CombatSpellCardHand::Initialize() {
    for (const auto& info : CombatManager::Inst()->playInfo.spellCardInfos) {
        spellCards.emplace_back(Instantiate<CombatSpellCard>(goCardPrefab, rectHand))->Initialize(info, this);
    }
    cancelCardArea->Initialize();
    AlignUnused(true);
    EventManager::AddEventListener(this, &CombatSpellCardHand::OnGameEvent);
}

void CombatSpellCardHand::Dispose() {
    // Gives the clock its speed back if the combat ends in the middle of a drag.
    if (heldCard) LetGo();
    // A `ReturnCard` still waiting would otherwise wake up after its card was destroyed.
    StopAllSequences();
    rectHand->DestroyChildren();
    spellCards.clear();
    EventManager::RemoveEventListener(this, &CombatSpellCardHand::OnGameEvent);
}

void CombatSpellCardHand::AlignUnused(bool moveTween) {
    std::vector<Ref<CombatSpellCard>> inHand;
    std::ranges::copy_if(spellCards, std::back_inserter(inHand), IsInHand);
    // `trCardPos` holds one layout for each number of cards. Cards beyond the largest layout get
    // no slot until one before them is used.
    inHand.resize(std::min(inHand.size(), trCardPos.size()));
    for (size_t place = 0; place < inHand.size(); ++place) {
        // Such a card was hidden after it was played, so it enters from the spawn point and not
        // from where it vanished.
        if (GameObject& card = inHand[place]->Object(); !card.ActiveSelf()) {
            card.SetActive(true);
            card.SetLocalScale(Vec3(1));
            card.SetPosition(rtSpawn->Position());
        }
        // Three cards use layout `trCardPos[2]` and its children 0 to 2. With an empty hand the
        // loop body does not run, so the index never drops below zero.
        inHand[place]->RestAt(*trCardPos[inHand.size() - 1]->Child(int(place)), moveTween);
    }
}

// One card at a time: a second `Hold` would save the slowed speed as the one to go back to.
bool CombatSpellCardHand::CanHold() const { return !heldCard && !UIManager::GetExistPanel<PopupCombatMenu>(); }

void CombatSpellCardHand::Hold(Ref<CombatSpellCard> card) {
    heldCard = card;
    originTimeSpeed = Time::Scale();
    // Replaces the speed and does not multiply it: at a speed of 2 the default also gives 0.2, and
    // `LetGo` restores the 2.
    Time::SetScale(CombatManager::Inst()->config_castingSlowMultiplier);
}

void CombatSpellCardHand::LetGo() {
    heldCard = nullptr;
    if (const auto menu = UIManager::GetExistPanel<PopupCombatMenu>()) {
        // The open menu has stopped the clock, and setting the scale now would start it again
        // behind the menu. The old speed is left with the menu instead.
        menu->openTimeScale = originTimeSpeed;
    } else {
        Time::SetScale(originTimeSpeed);
    }
}

void CombatSpellCardHand::OnGameEvent(GameEvent gameEvent, const Values& values) {
    switch (gameEvent) {
        // Falls through so that the area is checked from the first moment and does not keep the
        // answer of the last drag.
        case GameEvent::COMBAT_SpellCard_BeginDrag: cancelCardArea->Object().SetActive(true); [[fallthrough]];
        case GameEvent::COMBAT_SpellCard_Drag: return cancelCardArea->Check(values[1].As<PointerEvent>().position);
        // Only hides the area. `isCardInArea` stays as it was, so a listener to the same event can
        // read it before or after this one.
        case GameEvent::COMBAT_SpellCard_EndDrag: return cancelCardArea->Object().SetActive(false);
        case GameEvent::COMBAT_SpellCard_Play:
            AlignUnused(true);
            if (const auto card = CardToReturn(values[0].As<Ref<CombatSpellCard>>())) Run(ReturnCard(card));
            return;
        default: return;
    }
}

// The debug aid or a lucky roll returns the card just played. Failing that, nothing comes back
// while an unused card is left. Once the last one is played, the free card returns, whichever card
// was last; without a free card the result is empty.
Ref<CombatSpellCard> CombatSpellCardHand::CardToReturn(Ref<CombatSpellCard> played) const {
    const CombatManager& combat = *CombatManager::Inst();
    const float thrift = combat.playInfo.lordPassiveValues[PassiveSkillType::SpellCardNoSpend];
    if (combat.isRefillCard || ORVAMathUtil::RollChance(thrift)) return played;
    if (std::ranges::any_of(spellCards, IsInHand)) return {};
    const auto free = std::ranges::find_if(
        spellCards, [](const auto& card) { return card->info->id == CombatSpellCardInfo::kFreeCard; });
    return free == spellCards.end() ? nullptr : *free;
}

// The card stays used during the wait, so it can neither be dragged nor take up a slot.
Sequence CombatSpellCardHand::ReturnCard(Ref<CombatSpellCard> card) {
    co_await Seconds(kReturnSeconds);
    card->info->isUsed = false;
    AlignUnused(true);
}

void CombatSpellCardDescription::Describe(Schema<CombatSpellCardDescription>& schema) {
    schema.Field("goDescGroup", &CombatSpellCardDescription::goDescGroup).Required();
    schema.Field("txtName", &CombatSpellCardDescription::txtName).Required();
    schema.Field("txtDescription", &CombatSpellCardDescription::txtDescription).Required();
}

void CombatSpellCardDescription::Initialize() {
    HideDescription();
    EventManager::AddEventListener(this, &CombatSpellCardDescription::OnGameEvent);
}

// Does not close a description that is still open; the next `Initialize` hides it.
void CombatSpellCardDescription::Dispose() {
    EventManager::RemoveEventListener(this, &CombatSpellCardDescription::OnGameEvent);
}

void CombatSpellCardDescription::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent == GameEvent::COMBAT_SpellCard_EndDrag) return HideDescription();
    if (gameEvent == GameEvent::COMBAT_SpellCard_BeginDrag && values[0].Is<Ref<CombatSpellCard>>()) {
        ShowDescription(values[0].As<Ref<CombatSpellCard>>()->info->id);
    }
}

void CombatSpellCardDescription::HideDescription() {
    goDescGroup->SetActive(false);
    txtName->SetText({});
    txtDescription->SetText({});
}

void CombatSpellCardDescription::ShowDescription(const std::string& id) {
    goDescGroup->SetActive(true);
    txtName->SetText(TD::LanguageString(id, LanguageSuffixType::Name));
    txtDescription->SetText(TD::LanguageString(id, LanguageSuffixType::Desc));
}

}  // namespace hexfief
