/*
 * Draws a spell card and keeps the highlight right across a list without any card knowing the
 * others. A click is broadcast with the card's id, copy and position, and every enabled card that
 * is not for show compares it with its own identity. SpellCardInfo reuses the same card as the
 * large picture beside a name and a description.
 */
#include "game/screens/deck/ItemSpellCard.h"

#include "game/framework/EventManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(ItemSpellCard);
HEXFIEF_COMPONENT(SpellCardInfo);

void ItemSpellCard::Describe(Schema<ItemSpellCard>& schema) {
    schema.Field("imgBg", &ItemSpellCard::imgBg).Required();
    schema.Field("imgFrame", &ItemSpellCard::imgFrame).Required();
    schema.Field("imgSpellCard", &ItemSpellCard::imgSpellCard).Required();
    schema.Field("imgTop", &ItemSpellCard::imgTop).Required();
    schema.Field("txtName", &ItemSpellCard::txtName).Required();
    schema.Field("goSelected", &ItemSpellCard::goSelected).Required();
    // Optional, so a card whose data leaves it out stays selectable.
    schema.Field("ForInfo", &ItemSpellCard::ForInfo);
    schema.Action("OnClick", &ItemSpellCard::OnClick);
}

void ItemSpellCard::SetData(const SpellcardDataRow& data, int copy, int position) {
    // The id and the copy together identify a card, since copies of one card share the id. They
    // must be set before a click or an event can be matched.
    spellCardId = data.id;
    index = copy;
    order = position;
    // The grade's enum name ends the keys of the three frame images, so renaming an enumerator
    // would change which images are asked for.
    const std::string grade = EnumName(data.grade);
    ORVAExtension::LoadImageAsync(imgBg, "skill_frame_" + grade);
    ORVAExtension::LoadImageAsync(imgFrame, "skill_frame_deco_" + grade);
    ORVAExtension::LoadImageAsync(imgTop, "skill_frame_top_deco_" + grade);
    ORVAExtension::LoadImageAsync(imgSpellCard, data.addressCg);
    txtName->SetText(TD::LanguageString(data.id, LanguageSuffixType::Name));
}

void ItemSpellCard::OnClick() {
    // The card does not light itself here. Its highlight comes from hearing this same event, as it
    // does for the others.
    if (!ForInfo) EventManager::RequestEvent(GameEvent::ItemSpellCardClicked, {spellCardId, index, order});
}

void ItemSpellCard::OnEnable() { EventManager::AddEventListener(this, &ItemSpellCard::OnGameEvent); }

void ItemSpellCard::OnDisable() { EventManager::RemoveEventListener(this, &ItemSpellCard::OnGameEvent); }

void ItemSpellCard::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (ForInfo || gameEvent != GameEvent::ItemSpellCardClicked) return;
    // Lights the clicked card and darkens the rest in one step. With two copies of a card, a click
    // on copy 1 leaves copy 0 dark, although the ids are equal.
    goSelected->SetActive(values[0].As<std::string>() == spellCardId && values[1].As<int>() == index);
}

void SpellCardInfo::Describe(Schema<SpellCardInfo>& schema) {
    schema.Field("selectedSpellCard", &SpellCardInfo::selectedSpellCard).Required();
    schema.Field("txtSpellCardName", &SpellCardInfo::txtSpellCardName).Required();
    schema.Field("txtSpellCardDesc", &SpellCardInfo::txtSpellCardDesc).Required();
}

void SpellCardInfo::Show(const SpellcardDataRow& data, int copy) {
    // The position is -1 because this card stands in no list.
    selectedSpellCard->SetData(data, copy, -1);
    txtSpellCardName->SetText(TD::LanguageString(data.id, LanguageSuffixType::Name));
    txtSpellCardDesc->SetText(TD::LanguageString(data.id, LanguageSuffixType::Desc));
}

}  // namespace hexfief
