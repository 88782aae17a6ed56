#pragma once

#include "engine/ui/Canvas.h"
#include "game/framework/extras/WorldType.h"

namespace hexfief {

/// The overlay that covers the loading of one world.
struct UILoadingInfo {
    static void Describe(Schema<UILoadingInfo>& schema);

    /// Either way it is left fully clear.
    void Switch(bool on) const;
    // A plain fade, for an overlay without bars.
    Sequence Open() const;
    Sequence Close() const;

    WorldType worldType = WorldType::Launcher;
    Ref<GameObject> root;
    Ref<CanvasGroup> canvasGroup;
    bool isFinished_CH = false;
};

/// Covers the screen while a world loads. An overlay's bars are `NamedTween`s "LoadingIn" and "LoadingOut", which end
/// by calling `FinishBar`.
class UILoading final : public Component {
public:
    static void Describe(Schema<UILoading>& schema);

    /// Ends at once for a world without an overlay.
    Sequence OpenLoading(WorldType type);
    Sequence CloseLoading();
    void FinishBar();
    static void TweenInBar();
    static void TweenOutBar();

private:
    void OnCreate() override;

    std::vector<UILoadingInfo> uiLoadingInfoList;
    /// Points into the list, which never changes.
    UILoadingInfo* currentUILoadingInfo = nullptr;
};

/// A slide of its rectangle, set up in content and started by its id. It runs on unscaled time.
class NamedTween final : public Component {
public:
    static void Describe(Schema<NamedTween>& schema);
    /// Every enabled one of that id.
    static void Restart(std::string_view id);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string id;
    Vec2 from{0}, to{0};
    float duration = 0.5f;
    Binding onComplete;
};

}  // namespace hexfief
