/*
 * Keeps the enabled letter boxes in a roster, reports the sibling index of a box's bars and lets a
 * box without bars borrow those of another.
 */
#include "game/legacy/views/UISafeLetterBox.h"

#include "engine/core/Roster.h"

namespace hexfief {

HEXFIEF_COMPONENT(UISafeLetterBox);

void LetterBoxPanel::Describe(Schema<LetterBoxPanel>& schema) {
    schema.Field("rectTransform", &LetterBoxPanel::rectTransform);
    schema.Field("IsInnerContents", &LetterBoxPanel::IsInnerContents);
    schema.Field("IsIgnoreSafeArea", &LetterBoxPanel::IsIgnoreSafeArea);
}

void UISafeLetterBox::Describe(Schema<UISafeLetterBox>& schema) {
    schema.Field("letterBoxPanels", &UISafeLetterBox::letterBoxPanels);
    schema.Field("letterBoxRectTransform", &UISafeLetterBox::letterBoxRectTransform);
    schema.Field("safeAreaRectTransform", &UISafeLetterBox::safeAreaRectTransform);
    schema.Field("useLetterSibling", &UISafeLetterBox::useLetterSibling);
}

void UISafeLetterBox::OnEnable() { Roster<UISafeLetterBox>::Add(this); }

void UISafeLetterBox::OnDisable() { Roster<UISafeLetterBox>::Remove(this); }

int UISafeLetterBox::GetLetterBoxSiblingIndex() const {
    constexpr int kBeyondAll = 999;
    // Gives 999 when there are no bars or their order is not to be used, so a caller needs no
    // separate case for a missing box.
    return useLetterSibling && letterBoxRectTransform ? letterBoxRectTransform->SiblingIndex() : kBeyondAll;
}

void UISafeLetterBox::InitLetterBox(Ref<UISafeLetterBox> sibilingLetterBox) {
    if (!sibilingLetterBox || letterBoxRectTransform) return;
    letterBoxRectTransform = sibilingLetterBox->letterBoxRectTransform;
    // Borrowed bars must not count as this box's own: with the flag off, the index stays 999 even
    // though letterBoxRectTransform may now be set.
    useLetterSibling = false;
}

}  // namespace hexfief
