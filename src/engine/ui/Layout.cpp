/*
 * Sizes and places rectangles in two passes over the enabled rules. Constrain runs from the
 * parents down, so a child divides a size that its parent has already set; Arrange runs from the
 * deepest up, so a parent measures children that have already fitted themselves. Rules stay in a
 * shared list while enabled, and ApplyAll sorts them by depth. Groups measure their children as a
 * block, let PlaceBlock fit the rectangle and align the block, then pin each child with Place.
 */
#include "engine/ui/Layout.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace hexfief {
namespace {

struct EnabledRules {
    std::vector<Ref<LayoutRule>> all;
};

int DepthOf(const GameObject& object) { return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0; }

/// Leaves the size alone when it is already right: a stretched rectangle would otherwise jitter by a rounding.
void Resize(GameObject& object, int axis, float length) {
    RectTransform& rect = object.Rect();
    Vec2 delta = rect.SizeDelta();
    const float change = length - rect.Size()[axis];
    if (std::abs(change) < 0.01f) return;
    // Only the difference is added, as the delta of a stretched rectangle is not its size: 300
    // wide with a delta of -20 reaches 310 with -10.
    delta[axis] += change;
    rect.SetSizeDelta(delta);
}

// Four items 10 apart have 30 of gaps. The test keeps an unsigned count of 0 from wrapping round.
float GapsOf(size_t count, float spacing) { return count > 1 ? float(count - 1) * spacing : 0; }

}  // namespace

HEXFIEF_COMPONENT(RowLayout);
HEXFIEF_COMPONENT(ColumnLayout);
HEXFIEF_COMPONENT(GridLayout);
HEXFIEF_COMPONENT(IgnoreLayout);
HEXFIEF_COMPONENT(FitToText);
HEXFIEF_COMPONENT(SafeArea);

void Codec<Padding>::Read(const Json& json, Padding& value, Reader& reader) {
    const Vec4 sides = ReadMargin(json, reader);
    value = {{sides.x, sides.y}, {sides.z, sides.w}};
}

void LayoutRule::OnEnable() { Global<EnabledRules>().all.push_back(this); }

void LayoutRule::OnDisable() { std::erase(Global<EnabledRules>().all, this); }

void LayoutRule::ApplyAll() {
    std::vector<std::pair<int, LayoutRule*>> rules;
    // The passes go over this copy, so a rule enabled meanwhile does not upset the loops and waits
    // for the next call.
    for (const Ref<LayoutRule>& rule : Global<EnabledRules>().all) rules.emplace_back(DepthOf(rule->Object()), &*rule);
    // Stable, so rules at the same depth keep the order in which they were enabled.
    std::stable_sort(rules.begin(), rules.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& rule : rules) rule.second->Constrain();
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) rule->second->Arrange();
}

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("spacing", &LayoutGroup::spacing);
    schema.Field("padding", &LayoutGroup::padding);
    schema.Field("align", &LayoutGroup::align);
    schema.Field("fitWidth", &LayoutGroup::fitWidth);
    schema.Field("fitHeight", &LayoutGroup::fitHeight);
}

std::vector<GameObject*> LayoutGroup::Items() const {
    std::vector<GameObject*> items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        GameObject& child = *Object().Child(i);
        if (child.ActiveSelf() && !child.IsDoomed() && !child.Get<IgnoreLayout>()) items.push_back(&child);
    }
    return items;
}

Rect LayoutGroup::PlaceBlock(Vec2 size) {
    if (fitWidth) Resize(Object(), 0, size.x + padding.Total().x);
    if (fitHeight) Resize(Object(), 1, size.y + padding.Total().y);
    // Measured after the resizing, so a fitted axis has nothing to spare. A width of 500 with 10
    // of padding on each side and a block of 300 spares 180; centred, the block starts at 100.
    const Vec2 spare = Object().Rect().Size() - padding.Total() - size;
    // Here y counts downwards, so the top padding leads and the vertical fraction is flipped.
    const Vec2 corner = Vec2(padding.min.x, padding.max.y) + spare * Vec2(align.fraction.x, 1 - align.fraction.y);
    return {corner, corner + size};
}

void LayoutGroup::Place(GameObject& item, Vec2 topLeft) {
    RectTransform& rect = item.Rect();
    const Vec2 size = rect.Size();
    const Vec2 pivot = rect.Pivot();
    // Anchored to the parent's top left corner with y upwards, hence the minus signs: a 100 x 40
    // item at (10, 20) with a central pivot goes to (60, -40).
    const Vec2 position(topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y));
    rect.SetLayout({{0, 1}, {0, 1}, pivot, position, size});
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field("fill", &LineLayout::fill);
    schema.Field("share", &LineLayout::share);
}

void LineLayout::Constrain() {
    if (!fill && !share) return;
    const auto items = Items();
    const Vec2 room = Object().Rect().Size() - padding.Total();
    for (GameObject* item : items) {
        if (fill) Resize(*item, 1 - axis, room[1 - axis]);
        // Three items 10 apart in a room of 320 get 100 each. With no items the loop does not run,
        // so the count never divides as zero.
        if (share) Resize(*item, axis, (room[axis] - GapsOf(items.size(), spacing[axis])) / float(items.size()));
    }
}

void LineLayout::Arrange() {
    const auto items = Items();
    const int across = 1 - axis;
    Vec2 size(0);
    size[axis] = GapsOf(items.size(), spacing[axis]);
    for (GameObject* item : items) {
        size[axis] += item->Rect().Size()[axis];
        size[across] = std::max(size[across], item->Rect().Size()[across]);
    }
    const Rect block = PlaceBlock(size);
    const float lean = across == 0 ? align.fraction.x : 1 - align.fraction.y;
    Vec2 pen = block.min;
    for (GameObject* item : items) {
        const Vec2 own = item->Rect().Size();
        // Leans each child within the thickness of the block: one of 60 in a block of 100 is moved
        // by 20 when centred.
        pen[across] = block.min[across] + (size[across] - own[across]) * lean;
        Place(*item, pen);
        pen[axis] += own[axis] + spacing[axis];
    }
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field("cell", &GridLayout::cell);
    schema.Field("columns", &GridLayout::columns);
    schema.Field("rows", &GridLayout::rows);
}

void GridLayout::Constrain() {
    if (!cell) return;
    for (GameObject* item : Items()) {
        for (int axis : {0, 1}) Resize(*item, axis, (*cell)[axis]);
    }
}

void GridLayout::Arrange() {
    const auto items = Items();
    // An empty grid still shrinks to its padding when it fits its children, and the code below
    // needs a first item.
    if (items.empty()) {
        PlaceBlock(Vec2(0));
        return;
    }
    // At least 1, so that the divisions by the pitch hold for empty cells.
    const Vec2 pitch = glm::max(cell.value_or(items[0]->Rect().Size()) + spacing, 1.0f);
    // The last cell has no gap after it, so one spacing is added: cells of 100 with gaps of 10 in
    // 320 give 330.5 / 110, which is 3. The extra half unit absorbs rounding.
    const int fitting = FloorToInt((Object().Rect().Size().x - padding.Total().x + spacing.x + 0.5f) / pitch.x);
    const int perLine = rows > 0 ? rows : columns > 0 ? columns : std::max(1, fitting);
    const auto cellOf = [&](int along, int line) { return rows > 0 ? Vec2(line, along) : Vec2(along, line); };

    // Lines are rounded up: 7 items at 3 a line take 3 lines. Subtracting the spacing removes the
    // gap after the last cell.
    const Rect block = PlaceBlock(cellOf(perLine, (int(items.size()) + perLine - 1) / perLine) * pitch - spacing);
    for (int i = 0; i < int(items.size()); ++i) Place(*items[i], block.min + cellOf(i % perLine, i / perLine) * pitch);
}

void FitToText::Describe(Schema<FitToText>& schema) {
    schema.Field("label", &FitToText::label);
    schema.Field("width", &FitToText::width);
    schema.Field("height", &FitToText::height);
    schema.Field("minSize", &FitToText::minSize);
    schema.Field("maxSize", &FitToText::maxSize);
}

void FitToText::Arrange() {
    const Ref<Label> source = label ? label : Get<Label>();
    if (!source) return;
    const Vec2 inner = source->Object().Rect().Size();
    // What the object has beyond its label, kept through the resizing. It is zero when the label
    // is on the object itself.
    const Vec2 margin = glm::round(Object().Rect().Size() - inner);
    // When the width is free, the text is measured against the widest allowed room; otherwise it
    // wraps at the label's present width.
    const Vec2 wanted = glm::ceil(source->PreferredSize(width ? maxSize.x - margin.x : inner.x)) + margin;
    if (width) Resize(Object(), 0, Clamp(wanted.x, minSize.x, maxSize.x));
    if (height) Resize(Object(), 1, Clamp(wanted.y, minSize.y, maxSize.y));
}

void SafeArea::OnEnable() {
    LayoutRule::OnEnable();
    // Applied at once, so the area is right before the next pass over the rules.
    Constrain();
}

void SafeArea::Constrain() {
    const Rect area = Canvas::SafeArea();
    const Vec2 screen(Screen::Size());
    // Anchors are fractions of the parent: an inset of 120 pixels on a screen 2400 wide gives 0.05
    // and 0.95.
    Object().Rect().SetLayout({.anchorMin = area.min / screen, .anchorMax = area.max / screen});
}

}  // namespace hexfief
