#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatSpellCard.h"
#include "game/framework/EventManager.h"

namespace hexfief {

/// Where a held card can be put back. It shows during a drag.
class CombatCancelCardArea final : public Component {
public:
    static void Describe(Schema<CombatCancelCardArea>& schema);

    void Initialize();
    /// Follows the finger that holds the card.
    void Check(Vec2 pointer);

    bool isCardInArea = false;

private:
    void SetCardInArea(bool isInArea);

    Ref<GameObject> cancelAreaRectTransform;
    Ref<Label> txtNotice;
    Color overColor;
    float overScale = 1;
};

/// The cards of a combat, fanned out at the bottom of its panel. Time slows while one is held.
class CombatSpellCardHand final : public Component {
public:
    static void Describe(Schema<CombatSpellCardHand>& schema);

    void Initialize();
    void Dispose();
    /// Spreads the cards in hand over their slots; one that has been away flies in.
    void AlignUnused(bool moveTween);

    Ref<CombatSpellCard> HeldCard() const { return heldCard; }
    /// One card at a time, and none under the menu.
    bool CanHold() const;
    void Hold(Ref<CombatSpellCard> card);
    /// Brings back the time scale; under the menu, once that closes.
    void LetGo();

    Ref<CombatCancelCardArea> cancelCardArea;
    std::vector<Ref<CombatSpellCard>> spellCards;

private:
    void OnGameEvent(GameEvent gameEvent, const Values& values);
    /// The card that comes back to the hand after this one was played, if any.
    Ref<CombatSpellCard> CardToReturn(Ref<CombatSpellCard> played) const;
    Sequence ReturnCard(Ref<CombatSpellCard> card);

    Ref<GameObject> rectHand;
    /// For each size of hand from 1 up, an object whose children are its slots.
    std::vector<Ref<GameObject>> trCardPos;
    Ref<GameObject> rtSpawn;
    Prefab goCardPrefab;

    Ref<CombatSpellCard> heldCard;
    float originTimeSpeed = 1;
};

/// Tells what the held card does.
class CombatSpellCardDescription final : public Component {
public:
    static void Describe(Schema<CombatSpellCardDescription>& schema);

    void Initialize();
    void Dispose();

private:
    void OnGameEvent(GameEvent gameEvent, const Values& values);
    void ShowDescription(const std::string& id);
    void HideDescription();

    Ref<GameObject> goDescGroup;
    Ref<Label> txtName, txtDescription;
};

}  // namespace hexfief
