#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hexfief {

class NUnit;

/// What the behaviour-tree tasks ask of the unit that they steer.
class IAttacker {
public:
    virtual float AttackRange() const = 0;
    virtual float SightRange() const = 0;
    virtual bool CanAttack() const = 0;
    /// Degrees a second.
    virtual float AngularSpeed() const = 0;
    virtual float MoveSpeed() const = 0;
    virtual float ChaseTime() const = 0;
    /// Where it goes when it has nobody to chase.
    virtual Vec3 ReturnPosition() const = 0;
    virtual Vec3 Position() const = 0;
    virtual bool IsDead() const = 0;
    virtual float AttackAction(Ref<NUnit> victim, std::function<void(bool)> onComplete) = 0;

protected:
    ~IAttacker() = default;
};

class IVictim {
public:
    virtual bool IsAlive() const = 0;

protected:
    ~IVictim() = default;
};

}  // namespace hexfief
