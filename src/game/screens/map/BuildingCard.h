#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

struct BuildingDataRow;
class Image;
class Label;

/// A building's picture, level, name and description, and the seat of the hero who works there.
class BuildingCard final : public Component {
public:
    static void Describe(Schema<BuildingCard>& schema);

    void SetBuilding(const BuildingDataRow& row);
    /// An empty id leaves the seat vacant.
    void SetHero(const std::string& heroId);

private:
    Ref<Image> imgBuilding, imgSkill, imgHero;
    Ref<Label> txtLevel, txtName, txtDesc, txtHeroName;
    /// The required skill with its caption, and the seat's two faces.
    Ref<GameObject> goSkill, goVacant, goTaken;
};

}  // namespace hexfief
