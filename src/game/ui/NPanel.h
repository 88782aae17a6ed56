#pragma once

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

}  // namespace hexfief
