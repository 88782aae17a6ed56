#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/tables/QuestRows.h"

namespace hexfief {

class Button;
class Image;
class Label;

/// What one result of an answer gives, takes or demands: an icon over a few characters.
class ItemQuestResult final : public Component {
public:
    static void Describe(Schema<ItemQuestResult>& schema);

    /// A random reward comes with its draw. The badge hides for no result, and for a hero, who has a button of his own.
    void SetData(const QuestResult& result);

private:
    void OnClickInfo();
    void ShowKindIcon(const std::string& kind);

    Ref<Image> imgIcon;
    /// The picture of a unit, a card or a skill.
    Ref<Image> imgRowIcon;
    Ref<Label> txtValue;
    Ref<Button> btnInfo;
    /// For the kinds that have no reward icon: a word of the kind's name, and its sprite.
    OrderedMap<std::string, std::string> otherIcons;
    std::string specialValue;
};

/// An answer's button. It is locked unless all its results are available, and after any answer has been pressed.
class ItemQuestChoice final : public Component {
public:
    static void Describe(Schema<ItemQuestChoice>& schema);

    void SetData(const QuestDataRow& quest, int answerIndex);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);
    void OnClick();

    Ref<Label> txtChoice;
    std::vector<Ref<ItemQuestResult>> questResults;
    std::string questId;
    int index = 1;
};

}  // namespace hexfief
