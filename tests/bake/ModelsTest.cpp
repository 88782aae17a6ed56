/*
 * Builds small models from YAML written to a temporary folder, and checks how many indices the
 * mesh keeps and how faults are worded.
 */
#include "bake/ModelLibrary.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelsTest : public testing::Test {
protected:
    Model Build(const std::string& items) {
        WriteFile(folder.Path() / "palette.yaml", "stone: '#A9A7B0'");
        WriteFile(folder.Path() / "things.yaml", "thing:\n" + items);
        const ModelLibrary library(folder.Path());
        return BuildMesh(library.Solids("things/thing"), library.Colors());
    }

    TempFolder folder;
};

TEST_F(ModelsTest, LeavesOutTheFarSideAndWhatIsBuried) {
    const Model box = Build("- {box: [1, 1, 1], color: stone}");
    // Each remaining face is two triangles, or 6 indices, so 24 in all; the back and the underside
    // are left out.
    EXPECT_EQ(box.indices.size(), 4u * 6) << "the top, the front and both sides";
    // The ball lies wholly inside the box, so it must add no index.
    const Model nested = Build("- {box: [1, 1, 1], color: stone}\n- {ball: 0.2, at: [0, 0.5, 0], color: stone}");
    EXPECT_EQ(nested.indices.size(), box.indices.size());
}

TEST_F(ModelsTest, NamesTheLineOfAFault) {
    // Build names its model "thing", which is why the last item refers to itself.
    for (const auto& [item, reason] : std::map<std::string, std::string>{{"{box: 1, color: mauve}", "unknown colour"},
                                                                         {"{box: 1, colour: stone}", "unknown field"},
                                                                         {"{use: nothing}", "unknown model"},
                                                                         {"{use: thing}", "the model uses itself"}}) {
        EXPECT_THAT([&] { Build("- " + item); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("things.yaml:2: " + reason)));
    }
}

}  // namespace
}  // namespace hexfief
