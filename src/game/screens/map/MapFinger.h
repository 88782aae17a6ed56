#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

/// Points at a place on the map for a moment. Its own object follows the place, and the finger bobs inside it.
class MapFinger final : public Component {
public:
    static void Describe(Schema<MapFinger>& schema);

    /// `isMapShow` also lifts the fog there. A second request retargets the finger; the first to end hides it.
    void ShowFinger(Ref<GameObject> target, bool isMapShow);

private:
    void OnLateUpdate() override;
    Sequence HideFinger(Ref<GameObject> target, float time);

    Ref<GameObject> goFinger;
    /// From the target's place on the screen, in canvas units.
    Vec2 offset{0};
    Ref<GameObject> trFingerTarget;
};

}  // namespace hexfief
