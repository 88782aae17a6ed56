/*
 * Moves an object over the horizontal plane with the arrow keys, scaled by the frame's duration.
 */
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace hexfief {

/// A developer's aid: the arrow keys move its object.
class TargetMove final : public Component {
public:
    static void Describe(Schema<TargetMove>& schema) { schema.Field("speed", &TargetMove::speed); }

private:
    void OnUpdate() override {
        // Gives 1, -1 or 0; two opposite keys held together cancel out.
        const auto axis = [](Key positive, Key negative) {
            return float(Global<Input>().Held(positive)) - float(Global<Input>().Held(negative));
        };
        // The direction is not normalized: Right with Up gives (1, 0, 1), about 1.41 times the
        // speed along one axis.
        const Vec3 direction{axis(Key::Right, Key::Left), 0, axis(Key::Up, Key::Down)};
        Object().SetPosition(Object().Position() + direction * speed * Time::Delta());
    }

    float speed = 5;
};
HEXFIEF_COMPONENT(TargetMove);

}  // namespace hexfief
