/*
 * Picks the figure and its animation from the leader's row, then follows `SquadMovement` every
 * late update. `InitializeData` must have found a row before anything plays, since the animation
 * names are empty until then and `SetAnimation` ignores an empty name.
 */
#include "game/field/SquadAnimation.h"

#include "game/field/SquadMovement.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(SquadAnimation);

void SquadAnimation::Describe(Schema<SquadAnimation>& schema) {
    schema.Field("movement", &SquadAnimation::movement).Required();
    schema.Field("skeletonRenderer", &SquadAnimation::skeletonRenderer).Required();
    schema.Field("flipThreshold", &SquadAnimation::flipThreshold);
}

void SquadAnimation::InitializeData(const std::string& heroId) {
    const auto* hero = TD::Hero(heroId);
    if (!hero) return;
    GameObject& figure = skeletonRenderer->Object();
    // Multiplies the scale the figure already has: 2 with a `fieldScale` of 1.5 gives 3.
    figure.SetLocalScale(figure.LocalScale() * hero->fieldScale);
    skeletonRenderer->SetData(hero->nameSkeletionData, hero->nameSkin);
    animName_Idle = hero->Anim(0);
    animName_Run = hero->Anim(1);
    animName_Walk = hero->Anim(2);
}

void SquadAnimation::SetAnimation(const std::string& animName, bool isLoop) {
    if (animName.empty() || (isLoop && animName == currentAnimName)) return;
    skeletonRenderer->Play(animName, isLoop);
    currentAnimName = animName;
}

void SquadAnimation::OnLateUpdate() {
    if (movement->moveType == Squad::MoveType::Stay) {
        SetAnimation(animName_Idle, true);
    } else {
        // Running is for ground faster than normal. A factor of exactly 1 still walks.
        SetAnimation(movement->tagFactor > 1 ? animName_Run : animName_Walk, true);
    }

    const float x = Object().Position().x;
    // The distance is measured from the last turning point, not the last frame, so slow steps add
    // up. With a threshold of 0.25 and a start at 0, x = 0.2 changes nothing, while x = 0.3 faces
    // right and becomes the new mark.
    if (std::abs(x - prevFlipXPos) <= flipThreshold) return;
    skeletonRenderer->scaleX = x > prevFlipXPos ? 1 : -1;
    prevFlipXPos = x;
}

}  // namespace hexfief
