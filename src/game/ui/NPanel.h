#pragma once

#include "engine/ui/Graphic.h"
#include "game/framework/EventManager.h"

namespace hexfief {

/// Base of every screen and popup: the component on the root of the template that `UIManager::Open` names.
/// A subclass's `Describe` begins with `schema.Base<NPanel>()`, and its `OnOpen` and `OnClose` call these.
class NPanel : public Component {
public:
    static void Describe(Schema<NPanel>& schema) { schema.Action("OnClickClose", &NPanel::OnClickClose); }

    /// Begins to listen to the event bus and halts the lord. The panel is not on the stack yet, but may close itself.
    virtual void OnOpen(const Values& values);
    virtual void OnClose();
    /// Heard from open to close, also while the panel is hidden.
    virtual void OnGameEvent(GameEvent /*gameEvent*/, const Values& /*values*/) {}

    void OnClickClose();
};

/// Optional, on a panel's root. Without it a panel is a popup, which leaves the panel beneath it visible, exactly when
/// its name begins with "Popup".
class UiData final : public Component {
public:
    static void Describe(Schema<UiData>& schema) { schema.Field("isPopup", &UiData::isPopup); }

    bool isPopup = true;
};

/// A part of a popup that is hidden while a panel with such parts stands over it: a window's close button, so that two
/// never show side by side, and a speaker, so that one speaks at a time.
class HiddenWhenCovered final : public Component, public CanvasModifier {
public:
    static void Describe(Schema<HiddenWhenCovered>&) {}
    void Modify(CanvasState& state) const override;

    bool covered = false;
};

/// The part of the screen that a panel's bars and buttons leave clear. Where the camera goes to something, that comes
/// to the middle of the clear part of the newest shown panel that has one.
class ClearView final : public Component {
public:
    static void Describe(Schema<ClearView>&) {}

    /// In screen pixels; the whole screen when no shown panel has a clear part.
    static Rect Area();
    static Vec2 Center() { return Area().Center(); }
};

}  // namespace hexfief
