/*
 * Bakes a single sprite sheet from SVG symbols in a temporary content folder, then either reads
 * the atlas back as the game would or looks at the errors. The project's own settings file is
 * copied in beside the sheet. Sprites are judged by their size, their border and single pixels of
 * their texture.
 */
#include "bake/Baker.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/PictureTest.h"

namespace hexfief {
namespace {

class BakeSpritesTest : public AppTest {
protected:
    /// Bakes one sheet alone and gives its errors. The game's assets are then those of that bake.
    std::string BakeSheet(const std::string& symbols) {
        const FilePath content = folder.Path() / "content";
        WriteFile(content / "settings.yaml", ReadFile(SourceFolder() / "content/settings.yaml").value());
        WriteFile(content / "sprites/test.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + symbols + "</svg>");
        std::string errors;
        for (const std::string& error : Baker({.content = content, .build = folder.Path()}).Run()) errors += error;
        return errors;
    }

    static Color32 ColorAt(const Sprite& sprite, Vec2 fraction) {
        // The fraction runs over the sprite, `Uv` turns it into one over the whole atlas texture,
        // and the texture's size turns that into a texel.
        const Vec2i texel(sprite.Uv(fraction) * Vec2(sprite.texture->Size()));
        return sprite.texture->Read(texel, Vec2i(1)).pixels[0];
    }

    TempFolder folder;
};

TEST_F(BakeSpritesTest, ASymbolKeepsItsSizeBorderAndWayUpAndStaysInItsBox) {
    // The blue square reaches far outside the flag's box and would spill into its neighbour `bare`
    // if it were not clipped, so `bare` must stay transparent.
    BakeSheet(R"(
        <symbol id="bare" viewBox="0 0 20 20"/>
        <symbol id="flag" viewBox="-20 -10 40 20" data-scale="0.5" data-border="1 2 3 4">
          <rect x="-500" y="-500" width="1000" height="1000" fill="#00F"/>
          <rect x="-20" y="-10" width="20" height="10" fill="#F00"/>
        </symbol>)");
    const auto atlas = Assets::Load<SpriteAtlas>("Atlas/test.spriteatlasv2");
    ASSERT_TRUE(atlas);
    const Sprite& flag = *atlas->GetSprite("flag");
    EXPECT_EQ(flag.size, Vec2(40, 20));
    // The second and fourth numbers of `data-border` change places on the way.
    EXPECT_EQ(flag.border, Vec4(1, 4, 3, 2));
    // The red rectangle fills the upper left quarter in SVG, where y grows downwards. It is found
    // at height 0.75, as fractions of a sprite count from the bottom.
    EXPECT_THAT(ColorAt(flag, {0.25f, 0.75f}), IsRgb(255, 0, 0));
    EXPECT_THAT(ColorAt(flag, {0.25f, 0.25f}), IsRgb(0, 0, 255));
    EXPECT_EQ(ColorAt(*atlas->GetSprite("bare"), Vec2(0.5f)).a, 0);
}

TEST_F(BakeSpritesTest, AFaultNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<symbol id="a"/>)", "test.svg:2: a symbol needs"},
        {R"(<symbol id="a" viewBox="0 0 8 8" data-border="1 2"/>)", "test.svg:2: data-border takes 4 numbers"},
        {R"(<symbol id="a" viewBox="0 0 8 8"/><symbol id="a" viewBox="0 0 8 8"/>)", "'a' is made twice"},
        {R"(<symbol id="a" viewBox="0 0 8 8">)", "test.svg: XML parse error"},
    };
    for (const auto& [symbols, error] : cases) EXPECT_THAT(BakeSheet(symbols), testing::HasSubstr(error));
}

}  // namespace
}  // namespace hexfief
