#pragma once

#include "engine/scene/GameObject.h"

namespace hexfief {

/// What the UI shows at one moment, on every canvas, in drawing order, and then the texts of the world that the camera
/// sees. What is faded out or scrolled away is left out.
struct UiSurvey {
    struct Text {
        std::string path;
        /// Without its tags.
        std::string text;
        bool overflows = false;
        std::string missingGlyphs;
        /// Of its smallest letter on the screen, in units of the reference screen.
        float height = 0;
    };

    /// Texts are at least this high on the reference screen.
    static constexpr float kMinTextHeight = 30;

    /// A button, a slider, or anything else that takes presses or is dragged, but for lists.
    struct Target {
        Ref<GameObject> object;
        std::string path;
        /// Of its first label.
        std::string text;
        /// On the screen.
        Vec2 center{0};
        /// The touch area, in units of the reference screen.
        Vec2 size{0};
        bool interactable = true;
        /// A press on its middle reaches it: nothing lies over it.
        bool reachable = false;
    };

    static UiSurvey Take();

    std::vector<Text> texts;
    std::vector<Target> targets;
};

/// The object's path, in which "Slot#2" is the third active child of that name.
std::string UiPathOf(const GameObject& object);

/// The shown objects that a query names, in drawing order, also those that are scrolled away. A query is an object's
/// name, after any of its ancestors' names: "Ok", "PopupCommon/Ok", "Content/Slot#2". Failing that, a label's text.
std::vector<Ref<GameObject>> FindShown(std::string_view query);

/// Where the middle of a UI object is on the screen.
Vec2 ScreenCenterOf(GameObject& object);
bool IsReachable(GameObject& object);

}  // namespace hexfief
