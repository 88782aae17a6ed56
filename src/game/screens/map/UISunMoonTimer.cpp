#include "game/player/GamePlayManager.h"

namespace hexfief {

/// Moves a marker through the day and the night: from its own width left of the middle to as far right of it.
class UISunMoonTimer final : public Component {
public:
    static void Describe(Schema<UISunMoonTimer>& schema) { schema.Field("moon", &UISunMoonTimer::moon).Required(); }

private:
    void OnUpdate() override {
        RectTransform& rect = moon->Rect();
        const float width = rect.Size().x;
        rect.SetAnchoredPosition({2 * width * Clamp01(GamePlayManager::Inst()->DayTimer()) - width, 0});
    }

    Ref<GameObject> moon;
};

HEXFIEF_COMPONENT(UISunMoonTimer);

}  // namespace hexfief
