#include "game/framework/EventManager.h"
#include "game/player/GamePlayManager.h"
#include "game/ui/FxManager.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// Blocks the screen for the length of one effect. Opened with its `ScreenFxType`.
class PopupScreenFx final : public NPanel {
public:
    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        FxManager::Inst()->PlayScreenFx(values[0].As<ScreenFxType>(), [self = Ref(this)] {
            if (self) self->OnClickClose();
            // The buildings' timers have waited for this since field play began.
            const auto flow = GamePlayManager::Inst();
            if (flow && flow->sceneState == SceneStateType::Map) EventManager::RequestEvent(GameEvent::MAP_ExitField);
        });
    }
};
HEXFIEF_COMPONENT(PopupScreenFx);

}  // namespace hexfief
