/*
 * Edits a team's line-up and works out which soldier classes its heroes can lead at their present
 * levels.
 */
#include "game/player/UnitTeam.h"

#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"

namespace hexfief {

void UnitTeam::AddHero(const std::string& heroId) {
    if (HeroIds.size() < kMaxHeroes && !std::ranges::count(HeroIds, heroId)) HeroIds.push_back(heroId);
}

void UnitTeam::RemoveHero(int index) {
    // `std::ssize` is signed, so the comparison with an `int` is sound. Erasing index 0 moves the
    // second hero up to leader.
    if (index >= 0 && index < std::ssize(HeroIds)) HeroIds.erase(HeroIds.begin() + index);
}

void UnitTeam::AddUnit(std::string id, int count) {
    UnitId = std::move(id);
    UnitCount = count;
}

std::vector<UnitType> UnitTeam::GetActiveUnitTypes() const {
    using enum UnitType;
    std::vector<UnitType> types;
    for (const std::string& heroId : HeroIds) {
        const HeroDataRow* hero = TD::Hero(heroId);
        if (!hero) continue;
        const int level = PlayInfo::Inst()->GetHeroLevel(heroId);
        for (const UnitType type : {Axe, Spear, Sword, Hammer, Cavalry}) {
            const int talent = hero->TalentLevel(type);
            // A talent level of 0 or less means the hero never leads the class. With a talent
            // level of 5, a hero at level 4 is refused and one at 5 accepted. A class that an
            // earlier hero gave is not added again.
            if (talent > 0 && level >= talent && !std::ranges::count(types, type)) types.push_back(type);
        }
    }
    return types;
}

bool UnitTeam::CanLead(UnitType type) const { return std::ranges::count(GetActiveUnitTypes(), type) > 0; }

}  // namespace hexfief
