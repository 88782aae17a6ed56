/*
 * Lists the player's spell cards one copy at a time and lets the selected one be scrapped.
 * Selection runs through the cards' own click event: SelectFirst and SelectPrevOrder click a card,
 * and OnGameEvent records what it sent and fills the info panel. Scrapping changes PlayInfo,
 * rebuilds the list from it and then selects again. An empty selected id means that nothing is
 * selected.
 */
#include "engine/core/Format.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollList.h"
#include "game/player/PlayInfo.h"
#include "game/screens/deck/ItemSpellCard.h"
#include "game/tables/TD.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// Every copy of a card that the player holds. Scrapping one gives nothing back, and asks no question.
class PopupDeckManagement final : public NPanel {
public:
    static void Describe(Schema<PopupDeckManagement>& schema) {
        using Self = PopupDeckManagement;
        schema.Base<NPanel>();
        schema.Field("goItemSpellCard", &Self::goItemSpellCard).Required();
        schema.Field("spellCardInfo", &Self::spellCardInfo).Required();
        schema.Field("goNoSpellCard", &Self::goNoSpellCard).Required();
        schema.Field("txtOwnSpellCardCount", &Self::txtOwnSpellCardCount).Required();
        schema.Field("scrollSpellCards", &Self::scrollSpellCards).Required();
        schema.Action("OnClickScrap", &Self::OnClickScrap);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        SetList();
        Run(SelectFirst());
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        if (gameEvent != GameEvent::ItemSpellCardClicked) return;
        // Stored before SetInfo, which passes this index on to the large card.
        selectedSpellCardIndex = values[1].As<int>();
        selectedOrder = values[2].As<int>();
        SetInfo(values[0].As<std::string>());
    }

private:
    void SetList() {
        const PlayInfo& info = *PlayInfo::Inst();
        txtOwnSpellCardCount->SetText(
            Format("Own SpellCards: ({0}/{1})", TotalCount(info.Spellcards), info.PlayerLord->SpellCardStock()));
        scrollSpellCards->Content()->DestroyChildren();
        cards.clear();
        for (const auto& [id, copies] : info.Spellcards) {
            for (int copy = 0; copy < copies; ++copy) {
                const auto card = Instantiate<ItemSpellCard>(goItemSpellCard, scrollSpellCards->Content());
                // The size before the push is the card's position. Two copies of A and one of B
                // give A copy 0 at 0, A copy 1 at 1 and B copy 0 at 2.
                card->SetData(*TD::SpellCard(id), copy, int(cards.size()));
                cards.push_back(card);
            }
        }
        // With no card there is no click to come, so the panel is emptied here.
        if (cards.empty()) SetInfo({});
    }

    // Both wait a frame, for the cards of the list before to be gone.
    Sequence SelectFirst() {
        co_await NextFrame();
        if (!cards.empty()) cards.front()->OnClick();
    }

    /// Selects the card that now stands where the scrapped one stood, or else the last.
    Sequence SelectPrevOrder(int prevOrder) {
        co_await NextFrame();
        // This must precede the next line, where size() - 1 would wrap around for an empty list.
        if (cards.empty()) co_return SetInfo({});
        // After scrapping position 1 of three cards, position 1 of the remaining two is clicked.
        // After scrapping position 2, the smaller value 1 wins, which is the last card.
        cards[std::min(size_t(prevOrder), cards.size() - 1)]->OnClick();
    }

    void SetInfo(const std::string& id) {
        // Kept even when empty, because OnClickScrap relies on it to do nothing without a
        // selection.
        selectedSpellCardId = id;
        spellCardInfo->Object().SetActive(!id.empty());
        goNoSpellCard->SetActive(id.empty());
        if (!id.empty()) spellCardInfo->Show(*TD::SpellCard(id), selectedSpellCardIndex);
    }

    void OnClickScrap() {
        if (selectedSpellCardId.empty()) return;
        // Worked out before SetList replaces the cards. If no card has the remembered position,
        // the selection falls back to the first one.
        const bool isListed =
            std::ranges::any_of(cards, [this](const auto& card) { return card->Order() == selectedOrder; });
        PlayInfo::Inst()->RemoveSpellcard(selectedSpellCardId);
        // Saved at once: a stop before the next change would otherwise bring the card back.
        PlayInfo::Inst()->SetDirty();
        SetList();
        Run(SelectPrevOrder(isListed ? selectedOrder : 0));
    }

    Prefab goItemSpellCard;
    Ref<SpellCardInfo> spellCardInfo;
    Ref<GameObject> goNoSpellCard;
    Ref<Label> txtOwnSpellCardCount;
    Ref<ScrollList> scrollSpellCards;
    std::vector<Ref<ItemSpellCard>> cards;
    std::string selectedSpellCardId;
    int selectedSpellCardIndex = 0;
    int selectedOrder = 0;
};
HEXFIEF_COMPONENT(PopupDeckManagement);

}  // namespace hexfief
