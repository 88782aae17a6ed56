#pragma once

#include "game/legacy/ModelIds.h"
#include "game/legacy/animation/Animator.h"
#include "game/legacy/models/SheetRenderer.h"

namespace hexfief {

/// The visible body of a unit.
class UnitModel : public Component {
public:
    static void Describe(Schema<UnitModel>& schema);

    void PlayAnim(AnimatorId trigger);
    void StopAnim(AnimatorId trigger);
    void PlayAnim(AnimatorId parameter, bool isOn);
    /// Back to the state "Idle".
    void ResetAnim();
    void RegisterAnimationComplete(const std::function<void(const std::string&)>& /*aniName*/) {}

private:
    Ref<Animator> modelAnimator;
};

class HeroUnitModel final : public UnitModel {
public:
    static void Describe(Schema<HeroUnitModel>& schema);

    Vec3 ProjectileInitPos() const { return projectileInitPos->Position(); }
    Quat ProjectileInitRot() const { return projectileInitPos->Rotation(); }
    /// Shows that cell of the face's sheet, counted row by row. The face is the last `SheetRenderer` on the model's
    /// figure whose object has "face" in its name.
    void ChangeFace(int faceType);

    HeroID heroID = HeroID::None;
    Ref<GameObject> weaponAttachTr;
    bool IsRiding = false;

private:
    Ref<GameObject> projectileInitPos;
    Ref<SheetRenderer> faceMaterial;
};

HEXFIEF_ENUM(DragonID, None, WyvernBlack01, DragonBlack01);

class DragonUnitModel final : public UnitModel {
public:
    static void Describe(Schema<DragonUnitModel>& schema);

    DragonID PoolID() const { return dragonID; }

private:
    DragonID dragonID = DragonID::None;
};

class MonsterUnitModel final : public UnitModel {
public:
    static void Describe(Schema<MonsterUnitModel>& schema);

    MonsterID ID() const { return monID; }

private:
    MonsterID monID = MonsterID::NONE;
};

class WeaponModel final : public Component {
public:
    static void Describe(Schema<WeaponModel>& schema);

    /// Hangs it on the hero's hand.
    void Attach(const HeroUnitModel& ownerModel);

    float attackRate = 0;
    /// Where `Attach` puts it: in the world, not in the hand.
    Vec3 HandPos{0};
    Vec3 HandRot{0};
};

}  // namespace hexfief
