#pragma once

#include "game/ui/NPanel.h"

namespace hexfief {

struct BuildingDataRow;
class BuildingCard;
class Button;
class Label;
class TileProperty;

/// Base of the popups of a standing building and of the castle: its card, its hero and the way to its upgrade.
/// It closes when the building goes, as a site does once it is gathered.
class BuildingPopup : public NPanel {
public:
    static void Describe(Schema<BuildingPopup>& schema);

    void OnGameEvent(GameEvent gameEvent, const Values& values) override;

protected:
    /// Fills the popup from `property`.
    void SetData();
    /// What a hero adds to that yield, as a text to append; empty without a hero.
    std::string BonusText(const BuildingDataRow& row, int yield) const;

    Ref<TileProperty> property;
    Ref<Button> btnUpgrade;

private:
    virtual void SetProduction(const BuildingDataRow& row) = 0;

    void OnLateUpdate() override;
    void OnClickHeroSlot();
    void OnClickUpgrade();

    Ref<BuildingCard> card;
    Ref<Label> txtTime;
};

}  // namespace hexfief
