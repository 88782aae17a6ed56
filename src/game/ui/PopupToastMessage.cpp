#include "engine/ui/Label.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// One line of text that goes by itself. Values: the message.
class PopupToastMessage final : public NPanel {
public:
    static void Describe(Schema<PopupToastMessage>& schema) {
        schema.Base<NPanel>();
        schema.Field("txtMessage", &PopupToastMessage::txtMessage).Required();
        schema.Field("seconds", &PopupToastMessage::seconds);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        txtMessage->SetText(values[0].As<std::string>());
        Run(CloseLater(), WhenHidden::Continue);
    }

private:
    Sequence CloseLater() {
        // Unscaled: a toast must also go while a menu has frozen the game.
        co_await UnscaledSeconds(seconds);
        OnClickClose();
    }

    Ref<Label> txtMessage;
    float seconds = 2;
};

HEXFIEF_COMPONENT(PopupToastMessage);

}  // namespace hexfief
