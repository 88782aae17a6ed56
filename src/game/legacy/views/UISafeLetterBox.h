#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

/// The rectangles of a view or a popup that belong inside the letter box.
struct ILetterContents {
    std::vector<Ref<GameObject>> LetterBoxRectTransforms;
};

struct LetterBoxPanel {
    static void Describe(Schema<LetterBoxPanel>& schema);

    Ref<GameObject> rectTransform;
    bool IsInnerContents = false;
    bool IsIgnoreSafeArea = false;
};

/// Marks where the bars around the safe area are drawn among the popups. It lays nothing out: a `SafeArea` does that.
class UISafeLetterBox final : public Component {
public:
    static void Describe(Schema<UISafeLetterBox>& schema);

    /// Beyond any sibling unless it has bars of its own.
    int GetLetterBoxSiblingIndex() const;
    /// A box without bars shares those of the other.
    void InitLetterBox(Ref<UISafeLetterBox> sibilingLetterBox);

    void Refresh() {}
    void ClearContents() {}
    void SetContents(Ref<GameObject>, bool /*isIgnoreSafeArea*/ = false) {}
    void SetContents(const ILetterContents&) {}
    void SetContentsList(const std::vector<Ref<GameObject>>&, bool /*isInnerContents*/ = true) {}

    Ref<GameObject> letterBoxRectTransform;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<LetterBoxPanel> letterBoxPanels;
    Ref<GameObject> safeAreaRectTransform;
    bool useLetterSibling = true;
};

}  // namespace hexfief
