#pragma once

#include "engine/scene/Prefab.h"
#include "game/ui/NPanel.h"

namespace hexfief {

class Button;
class Image;
class Label;
class TypedSpeech;
struct QuestDataRow;

/// A quest as a conversation: the opening, the answers, the reaction and the rewards. Values: the quest's row, and
/// whether it is the random quest. All that a quest does is `QuestManager`'s.
class PopupQuest final : public NPanel {
public:
    static void Describe(Schema<PopupQuest>& schema);

    void OnOpen(const Values& values) override;
    void OnGameEvent(GameEvent gameEvent, const Values& values) override;

private:
    void OnClick();
    void OnClickHeroInfo();

    void SetQuest();
    void SetReaction(int index);
    void SetDialog(const std::string& text);
    Sequence CheckFTUE();

    void FinishRandomQuest();
    void AdvanceQuest();
    void ShowRewards(int choiceIndex, const Action& then);

    Prefab itemQuestChoice;
    Ref<GameObject> trQuestChoices;
    Ref<Image> imgCharacter;
    Ref<Label> txtCharacterName;
    Ref<TypedSpeech> speech;
    SequenceHandle lessons;
    Ref<Button> btnHeroInfo;
    /// Holds the sign to press on, which would mislead while answers wait.
    Ref<GameObject> goNext;

    const QuestDataRow* questData = nullptr;
    bool isRandom = false;
};

}  // namespace hexfief
