#pragma once

#include "engine/animation/Skeleton.h"

namespace hexfief {

class SquadMovement;

/// Shows a squad as its leader, who idles, walks or runs with it and faces the way it goes.
class SquadAnimation final : public Component {
public:
    static void Describe(Schema<SquadAnimation>& schema);

    /// A hero without a row leaves the squad without a figure.
    void InitializeData(const std::string& heroId);
    /// A loop that is playing plays on.
    void SetAnimation(const std::string& animName, bool isLoop);

private:
    void OnStart() override { prevFlipXPos = Object().Position().x; }
    void OnLateUpdate() override;

    Ref<SquadMovement> movement;
    Ref<Skeleton> skeletonRenderer;
    /// How far it must go sideways before the figure turns.
    float flipThreshold = 0.25f;
    float prevFlipXPos = 0;
    std::string currentAnimName;
    std::string animName_Idle, animName_Run, animName_Walk;
};

}  // namespace hexfief
