#pragma once

#include "engine/animation/Timeline.h"
#include "engine/scene/Prefab.h"

namespace hexfief {

/// A marker whose two options content may switch off. Receivers tell markers apart by their class.
class Emitter : public Marker {
public:
    static void Describe(Schema<Emitter>& schema);

    bool Retroactive() const override { return retroactive; }
    bool EmitOnce() const override { return emitOnce; }

private:
    bool retroactive = true;
    bool emitOnce = true;
};

/// The moment of the blow on a unit's attack timeline.
class AttackEmitter final : public Emitter {
public:
    static constexpr std::string_view kId = "Attack Emitter";
    static void Describe(Schema<AttackEmitter>& schema);

    /// What a ranged unit of a combat launches.
    const Prefab& SkillPrefab() const { return skillPrefab; }
    /// A unit of the side-view battle launches its own projectile instead of striking.
    bool IsProjectile() const { return isProjectile; }

private:
    Prefab skillPrefab;
    bool isAttack = false;
    std::string playSoundName;
    bool isProjectile = false;
};

/// A named moment of a timeline.
class EventEmitter final : public Emitter {
public:
    static constexpr std::string_view kId = "Event Emitter";
    static void Describe(Schema<EventEmitter>& schema);

    const std::string& EventName() const { return eventName; }

private:
    std::string eventName;
};

}  // namespace hexfief
