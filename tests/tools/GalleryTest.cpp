/*
 * Photographs panels with the gallery and checks the report it finishes with: which panels were
 * never shown, which pictures had text that overflowed, and which files were written.
 */
#include "drive/Gallery.h"
#include "support/UiTest.h"

namespace hexfief {
namespace {

using testing::Contains;
using testing::Not;

using GalleryTest = UiTest;

TEST_F(GalleryTest, FailsOnEveryRegisteredPanelThatItDidNotShowAndOnAnOverflow) {
    const TempFolder folder;
    Gallery gallery(driver, folder.Path());
    // The panel is not open yet, so there is nothing to shoot. The failed attempt takes no number:
    // the later pictures are 01 and 02.
    EXPECT_THROW(gallery.Shoot("PopupCommon"), DriveError);
    UIManager::Open("PopupCommon", {"Alert", "All is well.", "Okay"});
    Wait(0.5f);
    gallery.Shoot("PopupCommon", "alert");
    driver.TapUi("PopupCommon/Button1");
    Wait(0.5f);
    std::string speech;
    // 200 times 17 characters make 3400, far more than the popup can hold.
    for (int i = 0; i < 200; ++i) speech += "Nothing is well. ";
    UIManager::Open("PopupCommon", {"Alert", speech, "Okay"});
    Wait(0.5f);
    gallery.Shoot("PopupCommon", "long");

    Json report;
    EXPECT_FALSE(gallery.Finish(report));
    // Two pictures of the same panel count as one panel shown.
    EXPECT_EQ(report["panels"], 1);
    const auto unshown = report["unshown"].get<std::vector<std::string>>();
    for (const char* panel : {"PopupDomainBuildingList", "PopupGachaResults", "PopupOrganization", "PopupUnitDelete",
                              "PopupDeckManagement", "PopupFTUE"}) {
        EXPECT_THAT(unshown, Contains(panel));
    }
    EXPECT_THAT(unshown, Not(Contains("PopupCommon")));
    ASSERT_EQ(report["overflows"].size(), 1);
    EXPECT_THAT(report["overflows"][0].get<std::string>(), testing::HasSubstr("02-PopupCommon-long"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "01-PopupCommon-alert.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "sheet-01.png"));
}

}  // namespace
}  // namespace hexfief
