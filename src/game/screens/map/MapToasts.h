#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace hexfief {

class Label;
class SimpleTween_ScaleButton;

/// Base of the cards that slide in from an edge of the map's panel. One takes taps only while it rests in view.
class SlidingToast : public Component {
public:
    static void Describe(Schema<SlidingToast>& schema);

    /// Each replaces the move under way, whose `then` is dropped.
    void SlideIn(Action then = {});
    void SlideOut(Action then = {});
    bool IsOut() const { return !isShown && !move.IsActive(); }

private:
    void OnCreate() override { SetShown(false); }
    void Slide(float x, Action then);
    void SetShown(bool shown);

    Ref<SimpleTween_ScaleButton> scaleButton;
    float shownX = 0;
    float hiddenX = 0;
    bool isShown = false;
    Tween move;
};

/// The current guide quest, or the random quest on offer.
class QuestToast final : public SlidingToast {
public:
    static void Describe(Schema<QuestToast>& schema);

    const std::string& QuestId() const { return questId; }
    void SetData(std::string id, const std::string& questName, const std::string& questDesc, bool random);
    /// The mark is shown only for a quest that can indeed be completed.
    void SetCanClear(bool canClear);

private:
    void OnClick();

    Ref<Label> txtQuestName, txtQuestDesc;
    Ref<GameObject> goClearMark;
    /// Bobs while the quest can be completed.
    Ref<GameObject> anim;
    std::string questId;
    bool isRandom = false;
};

/// Tells of a free draw, and leads to the domain screen.
class GachaToast final : public SlidingToast {
public:
    static void Describe(Schema<GachaToast>& schema);

private:
    void OnClick();
};

}  // namespace hexfief
