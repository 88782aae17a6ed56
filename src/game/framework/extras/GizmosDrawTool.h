#pragma once

#include "engine/render/LineRenderer.h"

/// Outlines for debugging, each shown for one frame.
namespace hexfief::GizmosDrawTool {

/// In the x-y plane, about the origin, clockwise from the top.
inline Ref<LineRenderer> DrawCircle(float radius) {
    const auto line = GameObject::Create("Gizmo")->Add<LineRenderer>();
    line->worldSpace = false;
    for (int degrees = 0; degrees <= 360; degrees += 10) {
        line->points.push_back(glm::angleAxis(glm::radians(float(degrees)), -kForward) * kUp * radius);
    }
    Destroy(line->Object());
    return line;
}

/// Negative offsets are ignored.
inline void DrawWireSphere(float radius, Vec3 center, float offsetX = 0, float offsetY = 0) {
    for (const Vec3 turn : {Vec3(0), Vec3(90, 0, 0), Vec3(0, 90, 0)}) {
        GameObject& circle = DrawCircle(radius)->Object();
        circle.SetLocalPosition(center + Vec3(std::max(offsetX, 0.0f), std::max(offsetY, 0.0f), 0));
        circle.SetLocalEuler(turn);
    }
}

}  // namespace hexfief::GizmosDrawTool
