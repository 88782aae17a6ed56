#pragma once

#include "engine/physics/Physics.h"

namespace hexfief {

class TouchTarget;

/// The only way by which a tap on the map becomes a click on a tile, a badge, a squad or an outpost.
class TileClickHandler final : public Component {
public:
    /// What a tap at that point of the screen would touch.
    static std::optional<RaycastHit> Pick(Vec2 position);

    /// The draw's cut-scene stands above the map, and sets this when it is created: a press skips a cut-scene that is
    /// showing, and goes no further. Reached as `Global<TileClickHandler::CutScene>()`.
    struct CutScene {
        /// Whether one was showing.
        std::function<bool()> skip;
    };

private:
    void OnUpdate() override;

    void Press(Vec2 position);
    void Release(Vec2 position);
    void PressFieldTarget(const TouchTarget& target, Vec3 point);

    Vec2 downPos{0};
};

}  // namespace hexfief
