/*
 * Saves numbered screenshots, checks the texts and touch targets in them, and puts them together
 * on contact sheets of nine. `Shoot` names a picture by the count so far plus one, and
 * `AddToSheet` then raises that count, so it has to come last. Flaws gather in maps across the
 * pictures until `Finish` writes them into the report. `Finish` belongs after the last `Shoot`,
 * because it also saves a sheet that is partly filled.
 */
#include "drive/Gallery.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "game/ui/NPanel.h"

namespace hexfief {
namespace {

/// A sheet has this many pictures a side, each at half its size.
constexpr int kSheetSide = 3;
constexpr int kSheetPictures = kSheetSide * kSheetSide;
constexpr int kSheetGap = 8;
constexpr Color32 kSheetGround(43, 34, 51, 255);

/// All that `UIManager::Open` would accept.
std::vector<std::string> RegisteredPanels() {
    auto addresses = Assets::List("template");
    // Templates without an `NPanel` are parts of panels or other objects, and no picture is
    // expected of them.
    std::erase_if(addresses, [](const std::string& address) { return !LoadTemplate(address)->Get<NPanel>(); });
    return addresses;
}

// Averages a block of 2 x 2 pixels. The sums are ints because four channels of 255 make 1020, too
// much for a byte. The division drops the fraction: 10, 10, 11 and 12 give 10.
Color32 MeanOfFour(const Bitmap& picture, int x, int y) {
    glm::ivec3 sum(0);
    for (const Color32 pixel :
         {picture.At(x, y), picture.At(x + 1, y), picture.At(x, y + 1), picture.At(x + 1, y + 1)}) {
        sum += glm::ivec3(pixel.r, pixel.g, pixel.b);
    }
    return {uint8_t(sum.r / 4), uint8_t(sum.g / 4), uint8_t(sum.b / 4), 255};
}

Json Lines(const std::map<std::string, std::string>& flaws) {
    Json lines = Json::array();
    for (const auto& [path, flaw] : flaws) lines.push_back(Format("{0}: {1}", path, flaw));
    return lines;
}

}  // namespace

Gallery::Gallery(Driver& driver, FilePath folder) : driver(driver), folder(std::move(folder)) {
    // `this->` matters: the parameter of the same name has been moved from.
    std::filesystem::create_directories(this->folder);
}

void Gallery::Shoot(const std::string& panel, std::string_view variant) {
    const Ref<GameObject> shown = Driver::Find(panel);
    // Checked before anything is counted or written, so a failed shot uses up no number.
    if (!shown || !shown->Get<NPanel>()) throw DriveError(panel + " is not shown");
    panels.insert(panel);
    const std::string name = Format("{0:D2}-{1}{2}{3}", pictures + 1, panel, variant.empty() ? "" : "-", variant);
    const FilePath file = folder / (name + ".png");
    driver.Screenshot(file);
    Inspect(name);
    AddToSheet(Bitmap::Load(file));
}

void Gallery::Inspect(const std::string& picture) {
    const UiSurvey survey = UiSurvey::Take();
    for (const auto& text : survey.texts) {
        // `try_emplace` keeps the first entry, so the report names the first picture in which this
        // text overflowed.
        if (text.overflows) overflows.try_emplace(text.path, Format("'{0}' in {1}", text.text, picture));
        if (!text.missingGlyphs.empty()) {
            missingGlyphs.try_emplace(text.path, Format("'{0}' in {1}", text.missingGlyphs, picture));
        }
        // Rounded first, so a hair's breadth does not count: with a limit of 20, a height of 19.6
        // would pass and 19.4 would not.
        if (std::round(text.height) < UiSurvey::kMinTextHeight) {
            smallTexts.try_emplace(text.path, Format("'{0}' {1:F0} high in {2}", text.text, text.height, picture));
        }
    }
    for (const auto& target : survey.targets) {
        // The shorter side decides. A covered target is skipped, as it cannot be touched in this
        // picture.
        if (std::min(target.size.x, target.size.y) >= Control::kMinTouchSize || !target.reachable) continue;
        smallTargets.try_emplace(target.path, Format("{0} x {1} in {2}", target.size.x, target.size.y, picture));
    }
}

void Gallery::AddToSheet(const Bitmap& picture) {
    const Vec2i size = picture.size / 2;
    // Uses the old count and then raises it: the tenth picture finds 9 there, gets place 0 and so
    // begins a new sheet.
    const int place = pictures++ % kSheetPictures;
    // The first picture sets the sheet's size, so those on one sheet are to be equally large.
    // Pictures of 1280 x 720 become 640 x 360, and the sheet 1952 x 1112 with its gaps.
    if (place == 0) sheet = Bitmap((size + kSheetGap) * kSheetSide + kSheetGap, kSheetGround);
    // Place 5 is column 2, row 1; with halves of 640 x 360 its corner is (1304, 376).
    const Vec2i corner = Vec2i(place % kSheetSide, place / kSheetSide) * (size + kSheetGap) + kSheetGap;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) sheet.At(corner.x + x, corner.y + y) = MeanOfFour(picture, 2 * x, 2 * y);
    }
    if (place == kSheetPictures - 1) SaveSheet();
}

void Gallery::SaveSheet() {
    // A full sheet has been saved and emptied already, so the call from `Finish` then writes
    // nothing.
    if (sheet.pixels.empty()) return;
    // The count includes the sheet's last picture, hence the minus one: 9 pictures give sheet 1,
    // and 10 give sheet 2.
    std::exchange(sheet, {}).SavePng(folder / Format("sheet-{0:D2}.png", (pictures - 1) / kSheetPictures + 1));
}

bool Gallery::Finish(Json& report) {
    SaveSheet();
    auto unshown = RegisteredPanels();
    std::erase_if(unshown, [this](const std::string& panel) { return panels.contains(panel); });
    report["panels"] = panels.size();
    report["pictures"] = pictures;
    report["unshown"] = unshown;
    report["overflows"] = Lines(overflows);
    report["missingGlyphs"] = Lines(missingGlyphs);
    report["smallTargets"] = Lines(smallTargets);
    report["smallTexts"] = Lines(smallTexts);
    // Panels without a picture fail the run just as flaws do.
    return unshown.empty() && overflows.empty() && missingGlyphs.empty() && smallTargets.empty() && smallTexts.empty();
}

}  // namespace hexfief
