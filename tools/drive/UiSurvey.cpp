/*
 * Surveys the texts and press targets on the screen, and finds objects by path or by text. The
 * survey and the search both go through WalkAll, which lays the UI out first so that positions are
 * current. UiPathOf writes paths and Matches reads them, and both number namesakes through
 * IndexAmongNamesakes, so they have to change together. Texts that stand in the world are added
 * last, through the main camera.
 */
#include "drive/UiSurvey.h"

#include "engine/core/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Ui.h"

namespace hexfief {
namespace {

void WalkAll(const std::function<void(GameObject&, const CanvasState&)>& visit) {
    Global<Ui>().LayOut();
    for (const Ref<Canvas>& canvas : Global<Ui>().Canvases()) canvas->Walk(visit);
}

// Counts the active siblings of the same name that come before the object, so the third active
// Item gets 2. Hiding one therefore renumbers those after it. An object without a parent gets 0.
int IndexAmongNamesakes(const GameObject& object) {
    int index = 0;
    for (int i = 0; object.Parent() && i < object.SiblingIndex(); ++i) {
        const Ref<GameObject> sibling = object.Parent()->Child(i);
        index += sibling->ActiveSelf() && sibling->Name() == object.Name();
    }
    return index;
}

bool IsNamed(const GameObject& object, std::string_view name) {
    // Both accepted forms begin with the object's name, so most objects are turned away before
    // their siblings are counted.
    if (!name.starts_with(object.Name())) return false;
    // A bare name fits every namesake, whatever its index; "Item#0" fits just the first.
    return name == object.Name() || name == Format("{0}#{1}", object.Name(), IndexAmongNamesakes(object));
}

/// A name may itself hold slashes, as that of a template's clone does, so the query is matched from its end.
bool Matches(const GameObject& object, std::string_view query, bool mustBeLast) {
    // For "a/b/c" this tries "a/b/c", then "b/c", then "c" as the object's own name, and hands
    // what stands before it, without the slash, to the parent. An object named "b/c" under "a" is
    // thus found as well as a "c" under "b".
    for (size_t start = 0;;) {
        if (IsNamed(object, query.substr(start))) {
            if (start == 0) return true;
            if (object.Parent() && Matches(*object.Parent(), query.substr(0, start - 1), false)) return true;
        }
        const size_t slash = query.find('/', start);
        if (slash == query.npos) break;
        start = slash + 1;
    }
    // The query's last part must be the object itself, but ancestors may be passed over:
    // "Popup/Ok" finds an Ok at any depth below Popup.
    return !mustBeLast && object.Parent() && Matches(*object.Parent(), query, false);
}

bool IsTarget(const GameObject& object) {
    bool found = false;
    object.ForEach<PressHandler>([&](const PressHandler& handler) { found |= handler.TakesPresses(); });
    // A control counts only through a handler that takes presses. Anything else that can be
    // dragged counts as well, except a scroll list.
    if (!object.Get<Control>()) object.ForEach<DragHandler>([&](const DragHandler&) { found = true; });
    return found && !object.Get<ScrollList>();
}

UiSurvey::Target Describe(GameObject& object) {
    const Ref<Control> control = object.Get<Control>();
    const Ref<Label> label = object.GetInChildren<Label>();
    // The touch rectangle gives only the size; the center below is that of the object's own
    // rectangle.
    const Rect area = control ? control->TouchRect() : object.Rect().LocalRect();
    const auto seen = [&](Vec2 point) {
        return object.GetInParent<Canvas>()->WorldToScreen(object.TransformPoint({point, 0}));
    };
    // Two edges are measured after projection, so scale and rotation are accounted for. At a scale
    // factor of 2, an edge of 200 pixels is reported as 100.
    const Vec2 size(glm::distance(seen(area.min), seen({area.max.x, area.min.y})),
                    glm::distance(seen(area.min), seen({area.min.x, area.max.y})));
    return {.object = object,
            .path = UiPathOf(object),
            .text = label ? label->PlainText() : "",
            .center = ScreenCenterOf(object),
            .size = glm::round(size / Canvas::ScaleFactor()),
            .interactable = !control || control->IsInteractable(),
            .reachable = IsReachable(object)};
}

/// How high a length along the object's y axis looks on the screen, in reference units.
float SeenHeight(GameObject& object, Vec2 from, float length) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    const auto seen = [&](Vec2 point) { return canvas->WorldToScreen(object.TransformPoint({point, 0})); };
    return glm::distance(seen(from), seen(from + Vec2(0, length))) / Canvas::ScaleFactor();
}

void AddWorldTexts(std::vector<UiSurvey::Text>& texts) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Rect screen{{0, 0}, Screen::Size()};
    for (const Ref<TextRenderer>& text : Scenes::FindAll<TextRenderer>()) {
        GameObject& object = text->Object();
        if (!text->IsActiveAndEnabled() || text->Text().empty() || text->color.a <= 0) continue;
        if (!camera->SharesWorldWith(*text)) continue;
        const Vec3 middle = camera->WorldToScreenPoint(object.Position());
        // A point behind a perspective camera can still project onto the screen, hence the test of
        // the depth.
        if (middle.z <= 0 || !screen.Contains(Vec2(middle))) continue;
        // A hundred of its units make one of the world.
        const float letter = text->SmallestLetterSizeIn(text->box) / 100;
        // The letter's height is laid along the object's own y axis and both ends are projected,
        // so the object's scale and its distance from the camera count.
        const Vec3 top = camera->WorldToScreenPoint(object.TransformPoint({0, letter, 0}));
        texts.push_back({.path = UiPathOf(object),
                         .text = text->PlainText(),
                         .missingGlyphs = text->MissingGlyphs(),
                         .height = glm::distance(Vec2(middle), Vec2(top)) / Canvas::ScaleFactor()});
    }
}

}  // namespace

UiSurvey UiSurvey::Take() {
    UiSurvey survey;
    const Rect screen{{0, 0}, Screen::Size()};
    WalkAll([&](GameObject& object, const CanvasState& state) {
        if (state.tint.a <= 0 || !object.HasRect() || object.IsDoomed()) return;
        // The center decides: an object whose center is clipped away is left out even if a part of
        // it still shows. Without a clip, the whole screen is the limit.
        if (!state.clip.value_or(screen).Contains(ScreenCenterOf(object))) return;
        object.ForEach<Label>([&](const Label& label) {
            if (label.Text().empty() || label.color.a <= 0) return;
            const Vec2 corner = object.Rect().LocalRect().min;
            survey.texts.push_back({.path = UiPathOf(object),
                                    .text = label.PlainText(),
                                    .overflows = label.Overflows(),
                                    .missingGlyphs = label.MissingGlyphs(),
                                    .height = SeenHeight(object, corner, label.SmallestLetterSize())});
        });
        if (IsTarget(object)) survey.targets.push_back(Describe(object));
    });
    AddWorldTexts(survey.texts);
    return survey;
}

std::string UiPathOf(const GameObject& object) {
    const int index = IndexAmongNamesakes(object);
    // The first of its name goes unnumbered: three active Items become Item, Item#1 and Item#2.
    const std::string name = index > 0 ? Format("{0}#{1}", object.Name(), index) : object.Name();
    return object.Parent() ? UiPathOf(*object.Parent()) + "/" + name : name;
}

std::vector<Ref<GameObject>> FindShown(std::string_view query) {
    std::vector<Ref<GameObject>> byName;
    std::vector<Ref<GameObject>> byText;
    WalkAll([&](GameObject& object, const CanvasState&) {
        if (object.IsDoomed()) return;
        if (Matches(object, query, true)) byName.push_back(object);
        if (const auto label = object.Get<Label>(); label && label->PlainText() == query) byText.push_back(object);
    });
    // Text is only a fallback: a single match by name discards all those by text.
    return byName.empty() ? byText : byName;
}

// The object must lie under a canvas, which does the projection. One without a rectangle is placed
// at its own origin.
Vec2 ScreenCenterOf(GameObject& object) {
    const Vec2 center = object.HasRect() ? object.Rect().LocalRect().Center() : Vec2(0);
    return object.GetInParent<Canvas>()->WorldToScreen(object.TransformPoint({center, 0}));
}

bool IsReachable(GameObject& object) {
    const Ref<GameObject> hit = Global<Ui>().HitTest(ScreenCenterOf(object));
    // No hit at all gives false, and a hit within the object gives true. Only a hit elsewhere goes
    // on to the check below.
    if (!hit || hit->IsWithin(object)) return bool(hit);
    // A caption stands for the button that it lies on.
    const Ref<Control> control = object.GetInParent<Control>();
    return control && hit->IsWithin(control->Object());
}

}  // namespace hexfief
