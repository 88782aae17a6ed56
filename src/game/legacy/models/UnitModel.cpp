/*
 * The models forward animation requests to an optional animator, so a unit without one simply
 * ignores them. The hero also picks a face by shifting the texture offset of a SheetRenderer, and
 * serves as the parent for a weapon through weaponAttachTr. The dragon and monster models add just
 * an identifier.
 */
#include "game/legacy/models/UnitModel.h"

namespace hexfief {

HEXFIEF_COMPONENT(UnitModel);
HEXFIEF_COMPONENT(HeroUnitModel);
HEXFIEF_COMPONENT(DragonUnitModel);
HEXFIEF_COMPONENT(MonsterUnitModel);
HEXFIEF_COMPONENT(WeaponModel);

void UnitModel::Describe(Schema<UnitModel>& schema) { schema.Field("modelAnimator", &UnitModel::modelAnimator); }

void UnitModel::PlayAnim(AnimatorId trigger) {
    if (modelAnimator) modelAnimator->SetTrigger(trigger);
}

void UnitModel::StopAnim(AnimatorId trigger) {
    if (modelAnimator) modelAnimator->ResetTrigger(trigger);
}

void UnitModel::PlayAnim(AnimatorId parameter, bool isOn) {
    if (modelAnimator) modelAnimator->SetBool(parameter, isOn);
}

void UnitModel::ResetAnim() {
    if (modelAnimator) modelAnimator->Play("Idle");
}

void HeroUnitModel::Describe(Schema<HeroUnitModel>& schema) {
    schema.Base<UnitModel>();
    schema.Field("heroID", &HeroUnitModel::heroID);
    schema.Field("projectileInitPos", &HeroUnitModel::projectileInitPos);
    schema.Field("weaponAttachTr", &HeroUnitModel::weaponAttachTr);
    schema.Action("TestFace", &HeroUnitModel::ChangeFace);
}

void HeroUnitModel::ChangeFace(int faceType) {
    // The search runs until a face is found and is then skipped, so a renderer added later is not
    // picked up. With no face found the call has no effect.
    if (const auto figure = Object().GetInChildren<Skeleton>(); figure && !faceMaterial) {
        for (const auto& sheet : figure->Object().GetAllInChildren<SheetRenderer>()) {
            // Lowering the case first lets "Face" match as well. The loop does not stop at a
            // match, so a later one replaces it.
            if (Contains(ToLower(sheet->Object().Name()), "face")) faceMaterial = sheet;
        }
    }
    constexpr int kCells = SheetRenderer::kCells;
    // The remainder is the column and the quotient the row, negated because rows go down while y
    // points up. Face 10 is column 2, row 1, which gives the offset (0.25, -0.125).
    if (faceMaterial) faceMaterial->mainTextureOffset = Vec2(faceType % kCells, -(faceType / kCells)) / float(kCells);
}

void DragonUnitModel::Describe(Schema<DragonUnitModel>& schema) {
    schema.Base<UnitModel>();
    schema.Field("dragonID", &DragonUnitModel::dragonID);
}

void MonsterUnitModel::Describe(Schema<MonsterUnitModel>& schema) {
    schema.Base<UnitModel>();
    schema.Field("monID", &MonsterUnitModel::monID);
}

void WeaponModel::Describe(Schema<WeaponModel>& schema) {
    schema.Field("attackRate", &WeaponModel::attackRate);
    schema.Field("HandPos", &WeaponModel::HandPos);
    schema.Field("HandRot", &WeaponModel::HandRot);
}

void WeaponModel::Attach(const HeroUnitModel& ownerModel) {
    // The parent is set first: without keeping the world transform, a change of parent can move
    // the object, which would spoil a position and rotation set before it.
    Object().SetParent(ownerModel.weaponAttachTr, /*keepWorldTransform*/ false);
    Object().SetPosition(HandPos);
    Object().SetRotation(FromEuler(HandRot));
}

}  // namespace hexfief
