/*
 * Shows damage and heal numbers, each kind from its own pool, through one shared path in Spawn.
 * Spawn first forgets the numbers that have gone inactive, then asks ClaimPlace for a place clear
 * of those still shown, and lastly slides, fills and starts the number. Both kinds share the list
 * of shown numbers, so a heal also makes way for damage.
 */
#include "game/battle/TxtSpawner.h"

#include "engine/animation/Director.h"
#include "engine/animation/Tween.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/text/TextRenderer.h"
#include "game/framework/NDebug.h"

namespace hexfief {

HEXFIEF_COMPONENT(TxtSpawner);

void TxtSpawner::Describe(Schema<TxtSpawner>& schema) {
    schema.Field("damagePrefab", &TxtSpawner::damagePrefab).Required();
    schema.Field("healPrefab", &TxtSpawner::healPrefab).Required();
    schema.Field("footprint", &TxtSpawner::footprint);
    schema.Field("lanes", &TxtSpawner::lanes);
    schema.Field("slideSeconds", &TxtSpawner::slideSeconds);
}

Ref<TxtSpawner> TxtSpawner::I() {
    if (Exists()) return Inst();
    NDebug::LogErrorFormat("TxtSpawner is null");
    return GameObject::Create("TxtSpawner")->Add<TxtSpawner>();
}

void TxtSpawner::Damage(Vec3 pos, float value, float yOffset, Color color) {
    Spawn(damageNumbers, damagePrefab, pos + kUp * yOffset, value, color);
}

void TxtSpawner::Heal(Vec3 pos, float value, float yOffset, Color color) {
    Spawn(healNumbers, healPrefab, pos + kUp * yOffset, value, color);
}

void TxtSpawner::Spawn(EffectPool& pool, const Prefab& prefab, Vec3 position, float value, Color color) {
    if (!prefab) return;
    // Must run before ClaimPlace, or numbers that have finished would still block their lanes.
    std::erase_if(shown, [](const Shown& entry) { return !entry.number || !entry.number->ActiveSelf(); });
    const Vec3 place = ClaimPlace(position);
    const Ref<GameObject> number = pool.Take(prefab, Object());
    shown.push_back({number, place});
    number->SetPosition(position);
    KillTweens(*number);
    if (place != position) TweenMove(*number, place, slideSeconds);
    const auto text = number->GetInChildren<TextRenderer>();
    text->SetText(ToText(value, "F0"));
    text->color = color;
    auto& stopped = number->Get<Director>()->stopped;
    // The handler stays on a pooled number, so it is connected only at the first use.
    if (stopped.Empty()) stopped.Connect(number, [number] { number->SetActive(false); });
    number->SetActive(true);
}

Vec3 TxtSpawner::ClaimPlace(Vec3 start) {
    const Camera* camera = Camera::Main();
    if (!camera || lanes.empty()) return start;
    const auto project = [matrix = camera->ViewProjectionMatrix()](Vec3 point) {
        const Vec4 clip = matrix * Vec4(point, 1);
        return Vec2(clip) / clip.w;
    };
    const auto moved = [&](Vec2 offset) { return start + Vec3(offset, 0) * Object().LocalScale(); };
    // Measured on the screen, so numbers at different depths are compared as the viewer sees them.
    // With a room of 0.1 by 0.05, a gap of 0.08 by 0.06 is free, because both axes must overlap.
    const Vec2 corner(project(moved({footprint.x, 0})).x, project(moved({0, footprint.y})).y);
    const Vec2 room = glm::abs(corner - project(start));
    const auto isIn = [&](Vec2 lane) {
        return [&, middle = project(moved(lane))](const Shown& other) {
            // Uses the place claimed, not the present position, since the other number may still
            // be on its way.
            const Vec2 gap = glm::abs(project(other.place) - middle);
            return gap.x < room.x && gap.y < room.y;
        };
    };

    for (const Vec2 lane : lanes) {
        if (std::ranges::none_of(shown, isIn(lane))) return moved(lane);
    }
    // Covered entries leave the list at once, as the caller adds the new number at this very
    // place.
    std::erase_if(shown, [isCovered = isIn(lanes.front())](const Shown& other) {
        if (!isCovered(other)) return false;
        other.number->SetActive(false);
        return true;
    });
    return moved(lanes.front());
}

}  // namespace hexfief
