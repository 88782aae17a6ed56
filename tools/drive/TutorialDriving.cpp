#include "drive/TutorialDriving.h"

namespace hexfief {
namespace {

/// From a request to a step's spot: the old step closes, the new one opens, and its target is laid out.
constexpr int kFramesToStep = 4;

}  // namespace

bool FollowTutorialStep(Driver& driver) {
    for (const char* query : {"PopupFTUE/Spot", "PopupTutorial/Ok"}) {
        if (!Driver::Find(query)) continue;
        driver.TapUi(query);
        driver.Step(kFramesToStep);
        return true;
    }
    return false;
}

int FollowTutorial(Driver& driver) {
    driver.Step(kFramesToStep);
    int steps = 0;
    while (FollowTutorialStep(driver)) ++steps;
    return steps;
}

}  // namespace hexfief
