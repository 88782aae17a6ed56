/*
 * Shows the progress of a scene load as a slider and a percentage, both set in Show from the same
 * fraction, which LoadingProgress events deliver.
 */
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// Covers a scene load, and follows its `LoadingProgress`.
class PopupLoading final : public NPanel {
public:
    static void Describe(Schema<PopupLoading>& schema) {
        schema.Base<NPanel>();
        schema.Field("txtLoading", &PopupLoading::txtLoading).Required();
        schema.Field("sliderLoading", &PopupLoading::sliderLoading).Required();
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        if (gameEvent == GameEvent::LoadingProgress) Show(values[0].As<float>());
    }

private:
    // Starts at zero, or the template's own values would stand until the first event.
    void OnCreate() override { Show(0); }

    void Show(float progress) {
        sliderLoading->SetValue(progress);
        // Rounds up, so 0.001 already reads 1%, and 0.991 reads 100% before the load is complete.
        txtLoading->SetText(Format("Loading ({0}%)", CeilToInt(progress * 100)));
    }

    Ref<Label> txtLoading;
    Ref<Slider> sliderLoading;
};

HEXFIEF_COMPONENT(PopupLoading);

}  // namespace hexfief
