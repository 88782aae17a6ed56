#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

struct SpellcardDataRow;

/// One copy of a spell card, in the frame of its grade.
class ItemSpellCard final : public Component {
public:
    static void Describe(Schema<ItemSpellCard>& schema);

    /// `copy` counts among the copies of that card, and `position` in the whole list.
    void SetData(const SpellcardDataRow& data, int copy, int position);
    void OnClick();
    int Index() const { return index; }
    int Order() const { return order; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    Ref<Image> imgBg, imgFrame, imgSpellCard, imgTop;
    Ref<Label> txtName;
    Ref<GameObject> goSelected;
    /// Only for show: it is never selected.
    bool ForInfo = false;
    std::string spellCardId;
    int index = 0;
    int order = 0;
};

/// A large card with its name and what it does.
class SpellCardInfo final : public Component {
public:
    static void Describe(Schema<SpellCardInfo>& schema);

    /// `copy` counts among the player's copies of that card.
    void Show(const SpellcardDataRow& data, int copy = 0);

private:
    Ref<ItemSpellCard> selectedSpellCard;
    Ref<Label> txtSpellCardName, txtSpellCardDesc;
};

}  // namespace hexfief
