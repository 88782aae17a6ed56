/*
 * Builds ready-made tweens for transforms, colours and paths on top of `TweenProgress` and
 * `TweenTo`. Apart from paths, which know all their points beforehand, each reads its start value
 * when it begins, not when it is created, so it can follow another tween in a sequence. The
 * closures hold plain references and pointers to what they move, and rely on the tween ending with
 * its owner.
 */
#include "engine/animation/Fields.h"
#include "engine/animation/Tween.h"

namespace hexfief {
namespace {

template <class Holder, class T>
Tween TweenProperty(GameObject& owner, Holder& holder, T (Holder::*get)() const, void (Holder::*set)(T), T to,
                    float seconds) {
    // `holder` is bound by address, so it must live as long as `owner`.
    return TweenTo(owner, std::bind_front(get, &holder), std::bind_front(set, &holder), to, seconds);
}

template <class T>
Tween TweenPointee(Component& owner, T* value, T to, float seconds) {
    // Thrown while the tween is being made, so a component without such a field never gets one.
    if (!value) throw std::logic_error(TypeName(typeid(owner)) + " has no colour to tween");
    return TweenTo(owner, [value] { return *value; }, [value](T next) { *value = next; }, to, seconds);
}

/// Adds `offset(progress)` to what the property is at the start, and ends exactly there.
Tween TweenAround(GameObject& object, Vec3 (GameObject::*get)() const, void (GameObject::*set)(Vec3), float seconds,
                  std::function<Vec3(float)> offset) {
    // Shared, because the two closures are stored apart: `begin` writes the value and `apply`
    // reads it.
    const auto rest = std::make_shared<Vec3>();
    const auto apply = [=, &object](float t) { (object.*set)(t < 1 ? *rest + offset(t) : *rest); };
    // Linear, since `offset` already shapes the motion over time.
    return TweenProgress(object, seconds, apply, [=, &object] { *rest = (object.*get)(); }).SetEase(Ease::Linear);
}

// Passes through the given points, `resolution` steps to each stretch: 3 points at resolution 10
// give 21. `points` must not be empty.
std::vector<Vec3> CatmullRom(const std::vector<Vec3>& points, int resolution) {
    const int last = int(points.size()) - 1;
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int step = 0; step < resolution; ++step) {
            const float t = float(step) / float(resolution);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Each stretch stops short of its far point, which the next one adds as its own start; the
    // very last must be added here.
    curve.push_back(points.back());
    return curve;
}

}  // namespace

Tween TweenMove(GameObject& object, Vec3 worldPosition, float seconds) {
    return TweenProperty(object, object, &GameObject::Position, &GameObject::SetPosition, worldPosition, seconds);
}

Tween TweenLocalMove(GameObject& object, Vec3 localPosition, float seconds) {
    return TweenProperty(object, object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, localPosition,
                         seconds);
}

Tween TweenLocalMove(GameObject& object, Axis axis, float to, float seconds) {
    const auto set = [&object, axis](float value) {
        // Read afresh at each step, so that another tween can move the other axes meanwhile.
        Vec3 position = object.LocalPosition();
        position[int(axis)] = value;
        object.SetLocalPosition(position);
    };
    return TweenTo(object, [&object, axis] { return object.LocalPosition()[int(axis)]; }, set, to, seconds);
}

Tween TweenRotate(GameObject& object, Vec3 degrees, float seconds) {
    const auto from = std::make_shared<Quat>();
    const auto turn = [&object, from, to = FromEuler(degrees)](float t) {
        // Turning from the stored start, not from the current rotation, keeps the pace true to
        // `t`.
        object.SetRotation(glm::slerp(*from, to, t));
    };
    return TweenProgress(object, seconds, turn, [&object, from] { *from = object.Rotation(); });
}

Tween TweenScale(GameObject& object, Vec3 scale, float seconds) {
    return TweenProperty(object, object, &GameObject::LocalScale, &GameObject::SetLocalScale, scale, seconds);
}

Tween TweenScale(GameObject& object, float scale, float seconds) { return TweenScale(object, Vec3(scale), seconds); }

Tween TweenPunchScale(GameObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // A whole number of half waves brings the sine back to 0 at the end. Vibrato 10 over 0.55 s
    // gives 5; very short punches still get one.
    const float swings = std::max(std::floor(float(vibrato) * seconds), 1.0f);
    return TweenAround(object, &GameObject::LocalScale, &GameObject::SetLocalScale, seconds, [=](float t) {
        // The first swing reaches the whole punch, and each later one less.
        const float swing = std::sin(t * swings * kPi) * (1 - std::floor(t * swings) / swings);
        return punch * (swing < 0 ? swing * Clamp01(elasticity) : swing);
    });
}

Tween TweenShake(GameObject& object, Vec3 strength, float seconds, int vibrato) {
    // Rates that share no beat look random, and leave the game's random numbers alone.
    const Vec3 phase = Vec3(1.0f, 1.37f, 0.79f) * (float(vibrato) * seconds * kPi);
    return TweenAround(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, seconds,
                       [=](float t) { return strength * glm::sin(phase * t) * (1 - t); });
}

Tween TweenAnchoredPosition(GameObject& object, Vec2 position, float seconds) {
    // The object is the owner, not its rect, so `KillTweens` on the object stops this too.
    return TweenProperty(object, object.Rect(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                         position, seconds);
}

Tween TweenSizeDelta(GameObject& object, Vec2 size, float seconds) {
    return TweenProperty(object, object.Rect(), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size, seconds);
}

Tween TweenColor(Component& component, Color color, float seconds) {
    return TweenPointee(component, ColorOf(component), color, seconds);
}

Tween TweenFade(Component& component, float alpha, float seconds) {
    return TweenPointee(component, AlphaOf(component), alpha, seconds);
}

Tween TweenPath(const Referable& owner, const std::vector<Vec3>& points, PathType type, int resolution, float seconds,
                std::function<void(Vec3)> set) {
    if (points.empty()) return {};
    const auto line = type == PathType::CatmullRom ? CatmullRom(points, std::max(resolution, 1)) : points;
    return TweenProgress(owner, seconds, [line, set, length = PolylineLength(line)](float t) {
        // Walks the line by distance, so long pieces take longer than short ones. With pieces of 3
        // and 1, `t` = 0.875 is 3.5 along: past the first and halfway through the second.
        float ahead = t * length;
        // At `t` = 1 the walk is skipped, and the path ends exactly on its last point.
        for (size_t i = 1; i < line.size() && t < 1; ++i) {
            const float piece = glm::distance(line[i - 1], line[i]);
            if (ahead < piece) return set(Lerp(line[i - 1], line[i], InverseLerp(0, piece, ahead)));
            ahead -= piece;
        }
        set(line.back());
    });
}

}  // namespace hexfief
