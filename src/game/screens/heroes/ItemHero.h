#pragma once

#include "game/framework/EventManager.h"

namespace hexfief {

struct HeroDataRow;
class Image;
class Label;

/// An entry of the hero list.
class ItemHero final : public Component {
public:
    static void Describe(Schema<ItemHero>& schema);

    /// For a team (an index of 0 or more) it marks a hero who is in one, and otherwise a hero who is at work.
    void SetHero(const HeroDataRow& row, int teamIndex);
    void OnClick() { EventManager::RequestEvent(GameEvent::HeroSlotClicked, {heroId}); }

private:
    void OnEnable() override { EventManager::AddEventListener(this, &ItemHero::OnGameEvent); }
    void OnDisable() override { EventManager::RemoveEventListener(this, &ItemHero::OnGameEvent); }
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    Ref<Label> txtLevel, txtName;
    Ref<Image> imgType, imgHero, imgBg;
    Ref<GameObject> goSelected, goAssigned, goDispatched;
    std::string heroId;
};

}  // namespace hexfief
