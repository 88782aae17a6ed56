#pragma once

#include "engine/ui/Label.h"

namespace hexfief {

/// Content writes one number, `[horizontal, vertical]` or `[left, bottom, right, top]`.
struct Padding {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Total() const { return min + max; }
};
HEXFIEF_CODEC(Padding);

/// Base of the components that size or place rectangles. All of them run once a frame, after the late updates.
class LayoutRule : public Component {
public:
    /// Runs them now, for code that needs the places of items it has just made.
    static void ApplyAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Parents first: hands sizes down.
    virtual void Constrain() {}
    /// Children first: takes sizes up, and places.
    virtual void Arrange() {}
};

/// Base of the layouts that place their active children, in order, from the left and from the top.
class LayoutGroup : public LayoutRule {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    Vec2 spacing{0};
    Padding padding;
    /// Where the children go when they leave room.
    Alignment align;
    /// Takes the width, or the height, that its children need.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    std::vector<GameObject*> Items() const;
    /// Fits the rectangle to a block of that size, and gives the block's place, counted from the top left corner.
    Rect PlaceBlock(Vec2 size);
    /// Puts an item's top left corner there.
    static void Place(GameObject& item, Vec2 topLeft);
};

/// Base of the row and the column. Children keep their sizes, unless told otherwise.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Schema<LineLayout>& schema);

    /// Children take the whole height of a row, or the whole width of a column.
    bool fill = false;
    /// Children share the length equally.
    bool share = false;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    void Constrain() override;
    void Arrange() override;

    int axis;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, row by row.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

    /// Unset: the size of the first child, and no child is resized.
    std::optional<Vec2> cell;
    /// 0: as many as fit the width.
    int columns = 0;
    /// When set, it fills column by column instead, for a list that scrolls sideways.
    int rows = 0;

private:
    void Constrain() override;
    void Arrange() override;
};

/// The layout of the parent leaves this object alone.
class IgnoreLayout final : public Component {};

/// Sizes its object to the text of a label: its own, or one that is stretched inside it.
class FitToText final : public LayoutRule {
public:
    static void Describe(Schema<FitToText>& schema);

private:
    void Arrange() override;

    Ref<Label> label;
    bool width = false;
    bool height = false;
    Vec2 minSize{0};
    Vec2 maxSize{1e6f};
};

/// Stretches its object over the part of its full-screen parent that is clear of a phone's notch and corners.
class SafeArea final : public LayoutRule {
private:
    void OnEnable() override;
    void Constrain() override;
};

}  // namespace hexfief
