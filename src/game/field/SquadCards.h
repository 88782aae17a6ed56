#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/field/SquadInfo.h"

namespace hexfief {

/// A hero's face and health on a squad's card.
class UI_Item_SimpleSquadInfo_Hero final : public Component {
public:
    static void Describe(Schema<UI_Item_SimpleSquadInfo_Hero>& schema);

    /// Hides the slot for no hero.
    void Set(const SquadHeroInfo* info);

private:
    Ref<Image> imgPortrait, imgHpBarMask;
};

/// What a card and the squad popup both tell of a squad's soldiers.
struct SoldierWidgets {
    static void Describe(Schema<SoldierWidgets>& schema);

    /// A squad without a kind of soldier is an error, and hides them.
    void Set(const SquadInfo& info) const;

    Ref<Image> imgUnitPortrait, imgUnitType;
    Ref<Label> txtUnitTier, txtUnitCount, txtSquadPower;
};

/// The card of the squad last tapped.
class UI_SimpleSquadInfo final : public Component {
public:
    static void Describe(Schema<UI_SimpleSquadInfo>& schema);

    /// Also hides the match-up.
    void Set(std::shared_ptr<SquadInfo> info);
    /// Above 0 when this squad's soldiers have the better of the other card's.
    void SetMatchUp(float ratio);

    std::shared_ptr<SquadInfo> squadInfo;

private:
    /// Shows that marker alone; -1 for none.
    void ShowMarker(int index);

    std::vector<Ref<UI_Item_SimpleSquadInfo_Hero>> heroSlots;
    SoldierWidgets soldiers;
    Ref<Label> txtMatchup;
    /// Tie, advantage, disadvantage.
    std::vector<Ref<GameObject>> goMatchups;
};

/// The card of the outpost last tapped. It says the same of every outpost of its side.
class UI_SimpleOutpostInfo final : public Component {};

}  // namespace hexfief
