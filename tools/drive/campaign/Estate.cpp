/*
 * Looks after the player's buildings and heroes by touch: it builds, upgrades, collects, fills
 * posts and levels heroes up. A move gives true when it has used the turn, and false to let the
 * caller try something else. Build and Raise call each other: with no free plot the castle is
 * raised, and a type that is not owned yet is built first. On a quest, Play::Affords notes the
 * first price that falls short as savings, which the chores of later turns then spare.
 */
#include "drive/ArmyDriving.h"
#include "drive/MapDriving.h"
#include "drive/campaign/Play.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/map/ORVAFogOfWar.h"
#include "game/map/TileProperty.h"
#include "game/map/TileUI.h"
#include "game/player/Formulas.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

using enum BuildingTileType;

// On equal counts AddProducer takes the earlier entry: with 1, 1 and 0 owned it adds iron, with 1
// of each it adds gold.
constexpr BuildingTileType kProducers[] = {MfgResourceGold, MfgResourceWood, MfgResourceIron};
constexpr size_t kPlotsKeptForBarracks = 2;
/// An upgrade pays for itself, so it may eat into savings that are this many times its price.
constexpr float kSavingsPerInvestment = 3;

using Buildings = std::vector<Ref<TileProperty>>;

// The result is a list of its own, so callers can go on tapping and changing the map while they
// walk through it.
Buildings Among(const TilemapManager::Tiles& tiles, const std::function<bool(const TileProperty&)>& test) {
    Buildings found;
    for (const auto& [cell, tile] : tiles) {
        if (tile->Property() && test(*tile->Property())) found.push_back(tile->Property());
    }
    return found;
}

Buildings FreePlots() { return Among(Map().terrainTiles, &TileProperty::IsBuildable); }

bool IsBusy(const TileProperty& building) { return !building.HasInfo() || !building.ArrangedMonsterId().empty(); }

float Sum(const Price& price) { return price.amounts[0] + price.amounts[1] + price.amounts[2]; }

// With savings that sum to 400, an upgrade for 100 is a trifle (300 < 400) and only has to be
// affordable by itself. One for 150 is not (450), and must leave the savings whole.
bool IsWorthInvesting(Play& play, const Price& price) {
    const bool isTrifle = play.savings && Sum(price) * kSavingsPerInvestment < Sum(*play.savings);
    return play.Affords(price) || (isTrifle && price.IsAffordable());
}

/// Gives the name of the popup.
std::string OpenDetails(Driver& driver, const TileProperty& building) {
    const std::string popup = building.BuildingType() == MainCastle ? "PopupCastleInfo" : "PopupBuildingInfo";
    SelectCell(driver, building.Tile()->cellPos);
    driver.OpenBy("Info/Details", popup);
    return popup;
}

bool HasSkillFor(const std::string& heroId, const BuildingDataRow& row) {
    return ORVAExtension::CheckHeroHasSkill(heroId, ORVAExtension::ToDomainSkillType(row.requiredHeroSkill));
}

/// One who has the skill and works nowhere; empty for none.
std::string FreeHeroFor(const BuildingDataRow& row) {
    for (const auto& [id, level] : Info().Heroes()) {
        if (HasSkillFor(id, row) && !Info().IsHeroDispatched(id)) return id;
    }
    return {};
}

void ChooseHero(Driver& driver, const std::string& popup, const std::string& heroId) {
    driver.OpenBy(popup + "/Hero", "PopupSelectHero");
    TapHero(driver, heroId);
    driver.TapUi("PopupSelectHero/Select");
}

/// Takes a hero off his post when none is free.
std::string FindBuilder(Driver& driver, const BuildingDataRow& offer) {
    // Heroes on sites are not candidates, so work under way there keeps its hero.
    const Buildings posts = Among(Map().buildingTiles, [&](const TileProperty& post) {
        return !IsBusy(post) && !BuildingKind::IsSite(post.BuildingType()) && HasSkillFor(post.ArrangedHeroId(), offer);
    });
    if (FreeHeroFor(offer).empty() && !posts.empty()) {
        const std::string popup = OpenDetails(driver, *posts.back());
        driver.TapUi(popup + "/Hero");
        driver.TapUi(popup + "/Close");
    }
    // Asked afresh rather than taken from the post: if no hero came free, the result is empty and
    // Build gives up.
    return FreeHeroFor(offer);
}

// Checks nothing itself: callers must have made sure of the price and of IsUpgradable().
bool Upgrade(Play& play, const TileProperty& building) {
    // Copied before the taps, so the journal names the row that the building had when the upgrade
    // was ordered.
    const std::string id = building.TileBuildingData()->id;
    play.driver.OpenBy(OpenDetails(play.driver, building) + "/Upgrade", "PopupUpgrade");
    play.driver.TapUi("PopupUpgrade/Ok");
    play.journal.Did("upgrade", id);
    return true;
}

}  // namespace

Buildings BuildingsOf(BuildingTileType type) {
    return Among(Map().buildingTiles, [type](const TileProperty& building) {
        return building.BuildingType() == type && building.Faction() == FactionType::Player;
    });
}

bool Build(Play& play, BuildingTileType type) {
    const Buildings plots = FreePlots();
    if (plots.empty()) return Raise(play, MainCastle);
    const BuildingDataRow& offer = *TD::Building(type, 0);
    if (!play.Affords(Price::Of(&offer))) return false;
    // Comes after the price check because it may take a hero off his post, which would be in vain
    // for a building that can't be paid for.
    const std::string builder = FindBuilder(play.driver, offer);
    if (builder.empty()) return false;

    SelectCell(play.driver, plots.front()->Tile()->cellPos);
    play.driver.Step(4);
    // The first building is raised under a lesson's lead.
    if (Driver::Find("PopupFTUE/Spot")) return true;
    play.driver.OpenBy("Info/Build", "PopupEmptyTileInfo");
    play.driver.TapUi("PopupEmptyTileInfo/" + offer.id);
    ChooseHero(play.driver, "PopupEmptyTileInfo", builder);
    play.driver.TapUi("PopupEmptyTileInfo/Build");
    play.journal.Did("build", offer.id);
    return true;
}

// Works on the highest building of the type, the one nearest to a level goal.
bool Raise(Play& play, BuildingTileType type) {
    const Buildings owned = BuildingsOf(type);
    if (owned.empty()) return Build(play, type);
    const TileProperty& building = *std::ranges::max(owned, {}, [](auto each) { return each->Level(); });
    // Must come before IsBusy, which is also true for a building with a monster and would end the
    // move instead of starting the fight.
    if (!building.ArrangedMonsterId().empty()) return FightMonster(play);
    if (IsBusy(building)) return false;
    // The first unmet condition of a kind handled here becomes the move: a farm that asks for
    // castle level 3 while the castle is at 2 raises the castle. Unmet conditions of other kinds
    // are passed over, and IsUpgradable() decides below.
    for (const auto [condition, value] : building.TileBuildingData()->Conditions()) {
        if (TileProperty::CheckUpgradeCondition(condition, value)) continue;
        if (condition == UpgradeConditionType::MainCastleLv) return Raise(play, MainCastle);
        if (condition == UpgradeConditionType::OwnDomain) return AddProducer(play);
    }
    // Affords stands first for its side effect: on a quest it notes the missing price as savings
    // even if the building is not upgradable yet.
    return play.Affords(Price::Of(building.TileBuildingData())) && building.IsUpgradable() && Upgrade(play, building);
}

bool AddProducer(Play& play) {
    const BuildingTileType type = std::ranges::min(kProducers, {}, [](auto each) { return BuildingsOf(each).size(); });
    // Off the quest, a third free plot is needed before another producer goes up, unless one of
    // the three kinds is still missing altogether. As the type is the least owned one, checking it
    // alone is enough.
    const size_t kept = play.isOnQuest || BuildingsOf(type).empty() ? 0 : kPlotsKeptForBarracks;
    return FreePlots().size() > kept && Build(play, type);
}

bool UpgradeProducer(Play& play) {
    const Buildings producers = Among(Map().buildingTiles, [&](const TileProperty& building) {
        return std::ranges::count(kProducers, building.BuildingType()) > 0 && !IsBusy(building) &&
               building.IsUpgradable() && IsWorthInvesting(play, Price::Of(building.TileBuildingData()));
    });
    // The lowest level goes first, which keeps the producers close to each other in level.
    return !producers.empty() &&
           Upgrade(play, *std::ranges::min(producers, {}, [](auto each) { return each->Level(); }));
}

bool Collect(Play& play) {
    const Buildings ready = Among(Map().buildingTiles, [](const TileProperty& building) {
        return building.CanProduce() && !building.HasProperty(TilePropertyType::Producing) &&
               !building.ProducingResources().empty();
    });
    for (const Ref<TileProperty>& building : ready) {
        PointOfCell(play.driver, building->Tile()->cellPos);
        play.driver.Wait(play.driver.secondsToThink);
        // Worked out per building and only after the wait, since a screen point holds only for the
        // camera as it stands at that moment.
        const Vec2 bubble(Camera::Main()->WorldToScreenPoint(
            building->UI()->Object().GetInChildren<Collider>(Search::All)->Object().Position()));
        // A tap on a covered bubble would land on the UI instead. The building is left as it is,
        // for a later call to find.
        if (!Global<Ui>().IsOverUi(bubble)) play.driver.Tap(bubble);
    }
    // Tells whether anything was ready, not whether a bubble was tapped.
    return !ready.empty();
}

bool PostHero(Play& play) {
    const Buildings vacant = Among(Map().buildingTiles, [](const TileProperty& post) {
        const bool isSeen = ORVAFogOfWar::Inst()->CheckFog(post.Object().Position()) == ORVAFogOfWar::kRevealed;
        // A free hero with the skill is part of the test, so the choice below can't come up empty.
        // Unlike FindBuilder, this takes nobody off another post.
        return (post.CanProduce() || (BuildingKind::IsNeut(post.BuildingType()) && isSeen)) && !IsBusy(post) &&
               !post.IsArrangedHero() && !FreeHeroFor(*post.TileBuildingData()).empty();
    });
    if (vacant.empty()) return false;
    // The post with the largest sum of the two figures wins: 50 + 200 goes before 80 + 100.
    const auto post = std::ranges::max(vacant, {}, [](auto each) {
        return each->TileBuildingData()->resource1Value + each->TileBuildingData()->maxResource;
    });
    const BuildingDataRow& row = *post->TileBuildingData();
    const std::string popup = OpenDetails(play.driver, *post);
    ChooseHero(play.driver, popup, FreeHeroFor(row));
    play.driver.TapUi(popup + "/Close");
    play.journal.Did("post", row.id);
    return true;
}

bool LevelUpHero(Play& play, const std::string& heroId) {
    const auto* row = LocalDb::GetData<HeroLevelUpDataRow>(ToText(Info().GetHeroLevel(heroId)));
    if (!row) return false;
    // The castle's level is checked before the price. Savings keep only the first price that falls
    // short, so on a quest they go to the castle that is needed first, not to the hero.
    if (!TileProperty::CheckUpgradeCondition(UpgradeConditionType::MainCastleLv, float(row->levelUp_Cond))) {
        return Raise(play, MainCastle);
    }
    if (!play.Affords({{float(row->levelGold), float(row->levelWood), float(row->levelIron)}})) return false;
    play.driver.OpenBy("PanelMapPlay/Heroes", "PopupSelectHero");
    TapHero(play.driver, heroId);
    play.driver.OpenBy("PopupSelectHero/LevelUp", "PopupUpgrade");
    play.driver.TapUi("PopupUpgrade/Ok");
    play.journal.Did("level up", heroId);
    return true;
}

}  // namespace hexfief
