/*
 * Spawns small trees from text and checks the rects and text that result. The canvas fixes the
 * units that its children are measured in, layout rules then place children and fit their parents
 * to them, and a label wraps or shrinks its text inside the rect it is given. The canvas settles
 * during a step, while the nested column is settled by calling the rules directly.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using LayoutTest = AppTest;

TEST_F(LayoutTest, TheCanvasKeepsTheReferenceSizeInView) {
    const auto root = Spawn("{name: Root, components: {Canvas: }, children: [{name: Safe, components: {SafeArea: }}]}");
    // Units per pixel are the larger of 1920 / width and 1080 / height, so neither side falls
    // below the reference. At 1024x768 that is 1.875 rather than 1.41, which gives 1920x1440. At
    // 1600x720 it is 1.5, which gives 2400x1080, and there the safe area is 140 units narrower
    // than the canvas.
    const struct {
        Vec2i screen;
        Vec2 units;
        float safeWidth;
    } cases[] = {
        {{1280, 720}, {1920, 1080}, 1920}, {{1024, 768}, {1920, 1440}, 1920}, {{1600, 720}, {2400, 1080}, 2260}};
    for (const auto& [screen, units, safeWidth] : cases) {
        app->Resize(screen);
        Step();
        EXPECT_LT(glm::distance(root->Rect().Size(), units), 0.01f);
        EXPECT_LT(glm::distance(root->Rect().WorldRect().max, Vec2(screen)), 0.01f);
        EXPECT_NEAR(root->Find("Safe")->Rect().Size().x, safeWidth, 0.01f);
    }
}

TEST_F(LayoutTest, NestedLayoutsSettleInOnePassAndSkipHiddenItems) {
    const auto column = Spawn(R"(
      name: Column
      rect: {width: 340, pivot: top-left}
      components: {ColumnLayout: {padding: 10, spacing: 5, fill: true, fitHeight: true}}
      children:
        - {name: Hidden, active: false, rect: {height: 500}}
        - name: Grid
          components: {GridLayout: {cell: 100, spacing: 10, fitHeight: true}}
          children: [{name: "Cell${i}", each: 4}]
        - name: Words
          components: {Label: {text: several words that need two lines, size: 36}, FitToText: {height: true}})");
    // Inside the padding 320 units are left, just enough for three cells and two gaps, so Cell3
    // starts a second row. The grid ends at -220, Words runs from -225 to -306, and the lower
    // padding brings the column to 316. Hidden would push all of this down by its 500.
    LayoutRule::ApplyAll();
    EXPECT_EQ(column->FindDeep("Cell2")->Rect().WorldRect(), (Rect{{230, -110}, {330, -10}}));
    EXPECT_EQ(column->FindDeep("Cell3")->Rect().WorldRect(), (Rect{{10, -220}, {110, -120}}));
    EXPECT_EQ(column->Find("Words")->Rect().WorldRect(), (Rect{{10, -306}, {330, -225}}));
    EXPECT_EQ(column->Rect().Size().y, 316);
}

TEST_F(LayoutTest, TextWrapsThenShrinksThenOverflows) {
    const auto object = Spawn("{name: Words, rect: {size: [300, 90]}, components: {Label: {size: 40, minSize: 30}}}");
    const auto label = object->Get<Label>();
    // Wrapping at size 40 is tried first. One long word has nowhere to break, so it shrinks on its
    // single line; the last text is shrunk and still too tall, so it overflows.
    const struct {
        const char* text;
        int lines;
        bool shrinks;
        bool overflows;
    } cases[] = {
        {"", 0, false, false},
        {"<color=#FF0000><b>Short</b></color>", 1, false, false},
        {"one\ntwo", 2, false, false},
        {"The knights ride at dawn", 2, false, false},
        {"기사들이 새벽에 말을 달립니다", 2, false, false},
        {"Counterintelligence", 1, true, false},
        {"The knights of the march ride at dawn", 2, true, false},
        {"The knights of the northern march ride out at dawn, and do not return", 4, true, true},
    };
    for (const auto& [text, lines, shrinks, overflows] : cases) {
        label->SetText(text);
        EXPECT_EQ(label->Layout().lineCount, lines) << text;
        EXPECT_EQ(label->Layout().size < 40, shrinks) << text;
        EXPECT_EQ(label->Overflows(), overflows) << text;
    }
}

TEST_F(LayoutTest, TextKeepsWhatIsNoTagAndReportsWhatItCannotShow) {
    const auto label = Spawn("{name: Words, components: {Label: }}")->Get<Label>();
    // Malformed and unfinished tags stay in the plain text, while well-formed ones vanish from it,
    // even a closing tag that closes nothing.
    label->SetText("1 < 2 <size=x> <size=50%>한글</size><sprite=icon_gold></b><color=");
    EXPECT_EQ(label->PlainText(), "1 < 2 <size=x> 한글<color=");
    EXPECT_EQ(label->MissingGlyphs(), "");
    // The last two bytes begin a three-byte character that is cut short, so they are reported as
    // one U+FFFD.
    label->SetText("a\U0001F600<sprite=nothing>\xE2\x82");
    EXPECT_EQ(label->MissingGlyphs(), "\U0001F600<sprite=nothing>\uFFFD");
}

TEST_F(LayoutTest, FieldsHoldOverTheirStyleInAnyOrder) {
    // The size stands before the style here, yet the style does not overwrite it.
    const auto label = Spawn("{name: Words, components: {Label: {size: 77, style: gold}}}")->Get<Label>();
    EXPECT_EQ(label->size, 77);
    EXPECT_GT(label->outline, 0) << "from the style that the style names";
    EXPECT_THROW(Spawn("{name: Odd, components: {Label: {style: fancy}}}"), ContentError);
}

}  // namespace
}  // namespace hexfief
