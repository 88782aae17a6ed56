#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace hexfief {

/// Scrolls a row of UI pictures to the left; one that has left the view lines up again behind the next.
class MapRolling final : public Component {
public:
    static void Describe(Schema<MapRolling>& schema) {
        schema.Field("speed", &MapRolling::speed);
        schema.Field("backGround", &MapRolling::backGround);
        schema.Field("nexPos", &MapRolling::nexPos);
        schema.Action("ChangeSpeed", &MapRolling::ChangeSpeed);
    }

private:
    void ChangeSpeed() { vec = {-speed, 0, 0}; }
    void OnStart() override { ChangeSpeed(); }

    void OnUpdate() override {
        for (size_t i = 0; i < backGround.size(); ++i) {
            GameObject& picture = *backGround[i];
            picture.SetPosition(picture.Position() + vec * Time::Delta());
            const float width = picture.Rect().Size().x;
            if (picture.Rect().AnchoredPosition().x >= -width) continue;
            nexPos.x = backGround[(i + 1) % backGround.size()]->Rect().AnchoredPosition().x + width;
            picture.Rect().SetAnchoredPosition(nexPos);
        }
    }

    /// In pixels a second.
    float speed = 0;
    std::vector<Ref<GameObject>> backGround;
    Vec3 vec{0};
    Vec2 nexPos{0};
};

HEXFIEF_COMPONENT(MapRolling);

}  // namespace hexfief
