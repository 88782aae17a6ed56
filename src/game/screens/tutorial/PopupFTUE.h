#pragma once

#include "game/ui/NPanel.h"

namespace hexfief {

class FTUEButton;
class Image;
class Label;
class TypedSpeech;
struct FTUEDataRow;

/// One step of a tutorial group: dims everything but one spot, points at it, and may have a character speak.
/// Opened by `UIManager::ShowFTUE` with the step's row and its position in the group.
class PopupFTUE final : public NPanel {
public:
    static void Describe(Schema<PopupFTUE>& schema);

    void OnOpen(const Values& values) override;
    void OnClose() override;

    int ftueGroup() const;
    int ftueIndex() const;

private:
    void OnLateUpdate() override;
    Sequence FTUEProcess();
    Sequence SetHighlight(Ref<GameObject> target);
    void ShowDialog();
    void FollowTarget();
    void ShowFinger();
    void HideFinger();
    void OnClickDialog();

    Ref<GameObject> goFinger;
    /// The finger's picture, which bobs while `goFinger` keeps to the target.
    Ref<GameObject> goHand;
    Ref<FTUEButton> rectBtnClose;
    Ref<GameObject> rectDim;
    Ref<GameObject> goDialog;
    Ref<Image> imgNpc;
    Ref<Label> txtNpcName;
    Ref<TypedSpeech> speech;

    const FTUEDataRow* ftueData = nullptr;
    /// The widget or the object of the world that is pointed at.
    Ref<GameObject> trHighlightObj;
};

/// Stops every press for as long as it is open.
class PopupFTUEBlocker final : public NPanel {};

}  // namespace hexfief
