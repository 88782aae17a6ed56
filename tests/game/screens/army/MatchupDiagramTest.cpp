/*
 * Checks the matchup diagram against the affinity formula, so that the drawing can't drift from
 * the rules. For each soldier type the test works out which icons belong under Strong and Weak,
 * then compares them with the sprites shown in that row, in any order.
 */
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "game/player/Formulas.h"
#include "game/ui/UIManager.h"
#include "support/PlayerTest.h"

namespace hexfief {
namespace {

class MatchupDiagramTest : public PlayerTest {
protected:
    static std::vector<std::string> IconsIn(const std::string& query) {
        std::vector<std::string> icons;
        for (const auto& rival : FindShown(query + "/Rival")) icons.push_back(rival->Get<Image>()->sprite.Address());
        return icons;
    }
};

// Soldiers meet blow for blow, as the field's cards judge them. Against heroes and monsters only a marked edge is
// shown.
TEST_F(MatchupDiagramTest, AgreesWithTheAffinityTable) {
    constexpr float kMarkedEdge = 15;
    ASSERT_TRUE(UIManager::Open("PopupMatchupDiagram"));
    Step();
    // The loops need the soldier types to come before Hero and Monster, and ArmorType to be
    // numbered like AttackType.
    for (int ours = 0; ours < int(AttackType::Hero); ++ours) {
        std::vector<std::string> strong, weak;
        for (int theirs = 0; theirs <= int(AttackType::Monster); ++theirs) {
            const auto rival = AttackType(theirs);
            const float edge = KQFormula::GetAffinityDiff(AttackType(ours), ArmorType(ours), rival, ArmorType(theirs));
            // An even match is never listed. Against a hero or monster an edge of 14 is dropped,
            // while 15 or -15 is kept.
            if (edge == 0 || (rival >= AttackType::Hero && std::abs(edge) < kMarkedEdge)) continue;
            (edge > 0 ? strong : weak)
                .push_back(rival == AttackType::Hero ? "icon_menu_hero_info" : "img_type_" + ToLower(EnumName(rival)));
        }
        const std::string row = ToLower(EnumName(AttackType(ours)));
        EXPECT_THAT(IconsIn(row + "/Strong"), testing::UnorderedElementsAreArray(strong)) << row;
        EXPECT_THAT(IconsIn(row + "/Weak"), testing::UnorderedElementsAreArray(weak)) << row;
    }
}

}  // namespace
}  // namespace hexfief
