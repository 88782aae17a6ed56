/*
 * Leads a new game through its panels in one fixed order and has the gallery shoot them. The
 * opening field, battle and quest are really played; then `Furnish` writes the goods, heroes and
 * units that the later steps count on. Panels are reached by their buttons where that is
 * practical, and otherwise opened by name with the values they are to show. The steps share one
 * running game and mostly end in `CloseAll`, so that the next can start from the map's panel. A
 * step that fails throws and ends the tour.
 */
#include "drive/CombatDriving.h"
#include "drive/FieldDriving.h"
#include "drive/Gallery.h"
#include "drive/MapDriving.h"
#include "engine/core/Format.h"
#include "game/field/FieldPlayManager.h"
#include "game/map/MapObject.h"
#include "game/map/TileProperty.h"
#include "game/map/TilemapManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/quest/QuestManager.h"
#include "game/tables/TD.h"
#include "game/ui/TypedSpeech.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// A popup has eased in by then.
constexpr float kSettleSeconds = 0.5f;
constexpr float kGlideSeconds = 1.2f;

PlayInfo& Info() { return *PlayInfo::Inst(); }
TilemapManager& Map() { return *TilemapManager::Inst(); }

/// The first row or object that passes; throws when the content has none.
template <class Range, class Test>
auto First(const Range& range, const Test& test) {
    const auto found = std::ranges::find_if(range, test);
    if (found == std::ranges::end(range)) throw DriveError("the content lacks something that the gallery shows");
    // Given back by value, so the range may be a temporary, as the results of `FindAll` are.
    return *found;
}

Ref<TileObject> FreePlot() {
    return First(Scenes::FindAll<TileProperty>(), [](auto tile) { return tile->IsBuildable(); })->Tile();
}

Ref<TileProperty> Build(BuildingTileType type, int level) {
    const Vec3i cell = FreePlot()->cellPos;
    // Only the cell is kept across this call. The property is looked up from it again, so it
    // belongs to the tile that stands there now.
    Map().BuildTile(TD::Building(type, level)->id, cell, FactionType::Player);
    return Map().GetTileInOrder(cell)->Property();
}

Ref<MapObject> GuardedObject() {
    // Wants at least two monsters, not just an object that is guarded.
    return First(Scenes::FindAll<MapObject>(), [](auto object) { return object->Monsters()->size() > 1; });
}

/// What a player has towards the end of the first stage.
void Furnish(PlayInfo& info) {
    using enum ResourceType;
    for (const auto& [type, amount] : {std::pair(Gold, 2400), {Wood, 860}, {Iron, 340}, {Jewel, 12}}) {
        info.AddResource(type, amount);
    }
    // The level rises along the list, from 1 for hero_1 to 6 for hero_9.
    for (int level = 1; const char* id : {"hero_1", "hero_2", "hero_3", "hero_5", "hero_6", "hero_9"})
        info.AddHero(id, level++);
    info.Units() = {{"sword_2", 24}, {"spear_1", 18}, {"axe_1", 12}, {"cavalry_1", 6}};
    // The first team is complete. The second has a hero but no soldiers, which `Army` needs for
    // the refusal and for the buttons that add to a team.
    info.UnitTeams() = {std::make_shared<UnitTeam>(UnitTeam{0, {"hero_1", "hero_3", "hero_6"}, "sword_2", 10}),
                        std::make_shared<UnitTeam>(UnitTeam{1, {"hero_2"}, "", 0})};
    info.SquadUnits = {{"unit_footman", 6}, {"unit_archer", 5}, {"unit_acolyte", 2}, {"unit_elite_duelist", 1}};
    info.ReserveUnits = {{"unit_militia", 7}, {"unit_hunter", 4}, {"unit_pyromancer", 2}, {"unit_knight", 1}};
    info.Spellcards = {{"spell_001", 2}, {"spell_002", 1}, {"spell_003", 1},
                       {"spell_007", 1}, {"spell_012", 1}, {"spell_016", 1}};
    // Takes places 0 and 1 and leaves the others free: `Domain` opens a building at the first and
    // the list of buildings at Plot2.
    info.DomainObjects = {{0, "domain_9"}, {1, "domain_13"}};
    Lord& lord = *info.PlayerLord;
    lord.Level = 4;
    // A third of the way to the next level. The level is set first, because the experience already
    // behind the lord is worked out from it.
    lord.SetExp(PlayInfo::GetPrevTotalExp(lord.Level) + info.GetNextLevelExp() / 3);
    lord.SetCommand(16);
    for (const char* id : {"skill2_3", "skill15_1", "skill18_2"}) lord.AddSkill(id);
    Map().GetMainCastle()->Property()->SetData(BuildingTileType::MainCastle, 3, FactionType::Player);
    // The fields above were written directly, so the events tell those who listen that something
    // has changed.
    EventManager::RequestEvent(GameEvent::UpdateSquadUnits);
    EventManager::RequestEvent(GameEvent::UpdateExp);
}

// One run of the tour, with its helpers in layers: `Shoot` waits for a panel and takes its
// picture, `Press` gets there by a button, `Open` by name, and `Show` also closes it again.
class Tour {
public:
    Tour(Driver& driver, Gallery& gallery) : driver(driver), gallery(gallery) {}

    // The order matters. The empty lists have to come before `Furnish`, and the buildings after
    // it, since they use its heroes. Night falls in `Quests` and lasts for the steps behind it,
    // and the stage banner comes last because it leads away from the map.
    void Run() {
        OpeningField();
        OpeningBattle();
        FirstQuest();
        EmptyLists();
        Furnish(Info());
        Buildings();
        Army();
        HeroesAndLord();
        Domain();
        Squad();
        Quests();
        Combat();
        Banners();
    }

private:
    void OpeningField() {
        driver.UntilPanel("PanelTitle");
        // No tap is needed to leave the title, so it is shot after two frames instead of the half
        // second that `Shoot` would wait.
        driver.Step(2);
        gallery.Shoot("PanelTitle");
        UntilField(driver);
        for (const bool isVictory : {true, false}) {
            Open("PanelResultCondition", {isVictory}, isVictory ? "victory" : "defeat");
            UIManager::Close("PanelResultCondition");
        }
        const auto own = FieldPlayManager::Inst()->fieldPlayInfo.PlayerSquads.at(0);
        OpenOrders(driver, own);
        Shoot("PopupCommandMenu");
        Press("Ring/Info", "PopupSquadInfo");
        Tap("PopupSquadInfo/Close");
        // Closing the info may have put the ring away. It is opened again only if Move is not
        // shown, as another tap on the squad could change what is open.
        if (!Driver::Find("Ring/Move")) OpenOrders(driver, own);
        Tap("Ring/Move");
        // The garrison is picked but not yet confirmed, so the picture shows the field with an
        // order under way. The Ok below sends the squad off and so brings about the opening
        // battle.
        TapSquad(driver, MainGarrison());
        Shoot("PanelFieldPlay");
        Tap("PopupCommandMenu/Ok");
    }

    void OpeningBattle() {
        driver.UntilPanel("PopupTutorial", 60);
        // Shoots a page before its Ok turns it, with the page number as the variant. The Ok that
        // closes the popup ends the loop, so the number of pages is not fixed here.
        for (int page = 1; UIManager::IsOpened("PopupTutorial"); ++page) {
            Shoot("PopupTutorial", ToText(page));
            driver.TapUi("PopupTutorial/Ok");
        }
        driver.UntilPanel("PanelBattle");
        // Lets the two sides get into the fight before the picture.
        driver.Wait(6);
        Shoot("PanelBattle");
        // Waits for the exit here, and not in `FinishBattle`, because that would tap the banner
        // away before it is shot.
        Await("PanelBattle/Exit", 600);
        driver.Wait(kGlideSeconds);
        Shoot("PanelBattle", "result");
        FinishBattle(driver);
        Await("PopupScreenFx");
        driver.Wait(kGlideSeconds);
        Shoot("PopupScreenFx");
    }

    void FirstQuest() {
        // Nothing is tapped here: the quest comes up by itself once the map is back.
        driver.UntilPanel("PopupQuest", 60);
        ShootSpeech("PopupQuest", "first");
        CloseAll();
        // No lesson may come up by itself over a panel.
        for (const auto* step : TD::FTUEs()) Info().SawFTUEs.push_back(step->group);
        // Nor may a random quest come due during the tour. `Quests` raises the toast for one
        // itself.
        QuestManager::Inst()->NextRandomQuestTime = std::numeric_limits<float>::max();
        Shoot("PanelMapPlay", "new");
    }

    void EmptyLists() {
        // Clears what the new game began with, so that the lists are empty. `Furnish` sets both
        // anew right afterwards.
        Info().SquadUnits.clear();
        Info().Spellcards.clear();
        for (const char* panel : {"PopupSelectHero", "PopupSelectUnit", "PopupMfgSoldiers", "PopupUnitFormation",
                                  "PopupOrganization", "PopupUnitDelete", "PopupDeckManagement", "PopupLordInfo"}) {
            Show(panel, {}, "empty");
        }
    }

    void Buildings() {
        const auto farm = Build(BuildingTileType::MfgResourceGold, 2);
        // The hero comes from `Furnish`, which therefore has to run first.
        farm->ArrangeHero("hero_1");
        const auto barracks = Build(BuildingTileType::MfgSwordMan, 4);
        const auto stable = Build(BuildingTileType::MfgHorseMan, 1);
        // An hour to go, so that it ends after the tour.
        stable->OnStartUpgrade(-3600);
        // The upgrade's timer hangs at the tile, so the tile must be in view for the picture.
        Map().MoveCameraToTile(stable->Tile()->cellPos);
        driver.Wait(kGlideSeconds);
        Shoot("PanelMapPlay", "timer");
        // Tapping the farm brings up the buttons that the next `Press` uses.
        TapCell(driver, farm->Tile()->cellPos);
        driver.Wait(kGlideSeconds);
        Shoot("PanelMapPlay", "tile");
        Press("Info/Details", "PopupBuildingInfo");
        Press("PopupBuildingInfo/Remove", "PopupCommon", "question");
        // The question is answered so that the building's popup stays, for its Upgrade is pressed
        // next.
        Tap("PopupCommon/Button2");
        Press("PopupBuildingInfo/Upgrade", "PopupUpgrade", "building");
        CloseAll();
        Show("PopupBuildingInfo", {barracks}, "barracks");
        const auto isSite = [](auto tile) { return BuildingKind::IsSite(tile->BuildingType()); };
        Show("PopupBuildingInfo", {First(Scenes::FindAll<TileProperty>(), isSite)}, "site");
        Show("PopupCastleInfo", {Map().GetMainCastle()});
        Show("PopupUpgrade", {Map().GetMainCastle()->Property()}, "castle");
        Show("PopupEmptyTileInfo", {FreePlot()});
        // The barracks get monsters just for one picture, and the empty value below takes them out
        // again.
        barracks->ArrangeMonster("wolf_pack");
        Show("PopupEnemyBuildingInfo", {barracks}, "monster");
        barracks->ArrangeMonster({});
        // Sends what a click beside the tiles would, as the farm was tapped above and the next
        // step starts from the map's own buttons.
        EventManager::RequestEvent(GameEvent::MAP_OnNoTileClick);
    }

    void Army() {
        Tap("PanelMapPlay/Train");
        // A tap lands on a widget's middle, so this also moves the slider before the picture is
        // taken.
        Press("PopupMfgSoldiers/Slider", "PopupMfgSoldiers");
        Press("PopupMfgSoldiers/Matchups", "PopupMatchupDiagram");
        Tap("PopupMatchupDiagram/Close");
        Tap("PopupMfgSoldiers/Produce");
        Show("PopupSelectUnit", {}, "browse");
        // The field after the last one cleared, thus the next that can be attacked.
        const Vec3i stronghold = Map().enemy_main_cellPos.at(Info().ClearFieldIdx() + 1);
        Open("PopupEnemyBuildingInfo", {Map().GetTileInOrder(stronghold)->Property()});
        Tap("PopupEnemyBuildingInfo/Attack");
        Press("ItemTeamSlot0/Select", "PopupUnitFormation", "attack");
        // The second team has no soldiers, so choosing it brings a message and no attack. The
        // toast is closed by name, to leave the formation under it open for the buttons below.
        Press("ItemTeamSlot1/Select", "PopupToastMessage");
        UIManager::Close("PopupToastMessage");
        Press("ItemTeamSlot1/AddSoldiers", "PopupSelectUnit");
        Tap("PopupSelectUnit/Cancel");
        Press("ItemTeamSlot1/AddHero1", "PopupSelectHero", "team");
        CloseAll();
        Show("PopupUnitFormation");
    }

    void HeroesAndLord() {
        Press("PanelMapPlay/Heroes", "PopupSelectHero");
        Press("PopupSelectHero/LevelUp", "PopupUpgrade", "hero");
        CloseAll();
        // A third of the level is there already, so a whole one more makes four thirds and is sure
        // to be enough. The popup then comes up by itself, and `Shoot` waits for it.
        Info().PlayerLord->AddExp(Info().GetNextLevelExp());
        Shoot("PopupLevelUp");
        Tap("PopupLevelUp/Skill0");
        Show("PopupLevelUp", {Info().PlayerLord, Info().PlayerLord}, "mastered");
        Show("PopupLordInfo");
    }

    void Domain() {
        // The domain has to outlast each `CloseAll` in this step, since its plots, tents and
        // buttons are tapped afterwards. It is left by its own Exit at the end.
        Press("Menu/Domain", "PopupDomain");
        Press("Plot2", "PopupDomainBuildingList");
        CloseAll();
        Press("Tent0", "PopupDomainBuildingInfo", "tent");
        CloseAll();
        Press("Plot0", "PopupDomainBuildingInfo");
        CloseAll();
        Press("DrawRare", "PopupCommon", "price");
        Tap("Go!");
        // Long enough for the draw to be under way but not over: the first picture catches it, and
        // the next `Shoot` waits for the results.
        driver.Wait(1.5f);
        Shoot("PopupDomain", "draw");
        Shoot("PopupGachaResults");
        CloseAll();
        // Disbanding takes a chain of taps: a unit is marked, the number confirmed, the deletion
        // ordered and the refund acknowledged. Each one needs the popup that the one before it
        // opened.
        Tap("PopupDomain/Disband");
        Press("ToMarked", "PopupUnitDeleteControl");
        Press("PopupUnitDeleteControl/Confirm", "PopupUnitDelete");
        Tap("PopupUnitDelete/Delete");
        Press("Okay", "PopupCommon", "refund");
        CloseAll();
        Tap("PopupDomain/Exit");
    }

    void Squad() {
        Press("PanelMapPlay/Squad", "PopupOrganization");
        Press("ToReserve", "PopupUnitControl");
        CloseAll();
        Show("PopupDeckManagement");
        // The id is also the variant, which keeps the names of these three pictures of one panel
        // apart.
        for (const char* id : {"unit_elite_warden", "spell_003", "skill2_1"}) Show("PopupSubInformation", {id}, id);
        Show("PopupDeath",
             {Info().SquadUnits, IdCounts{{"unit_footman", 2}, {"unit_archer", 4}, {"unit_elite_duelist", 1}}});
        Show("PopupDeath", {Info().SquadUnits, Info().SquadUnits}, "none");
    }

    void Quests() {
        const auto& quests = QuestManager::QuestDataRows();
        // Looks for a quest that uses the full number of answers, so that the popup is seen at its
        // fullest.
        const auto* choice = First(quests, [](auto quest) {
            return quest->questAnswerFigure == QuestManager::kAnswerCount && quest->questType != QuestType::Guide;
        });
        // Opened directly and not with `Open`, which would take the picture while the line is
        // still being typed.
        UIManager::Open("PopupQuest", {choice, false});
        ShootSpeech("PopupQuest", "answers");
        CloseAll();
        UIManager::Open("PopupQuest",
                        {First(quests, [](auto quest) { return QuestManager::IsGetHeroQuest(*quest); }), false});
        ShootSpeech("PopupQuest", "hero");
        Press("PopupQuest/HeroInfo", "PopupQuestHeroInfo");
        CloseAll();

        // The lesson must have a line to speak, and must point at something on the map's panel
        // that is shown at this moment.
        const auto* step = First(TD::FTUEs(), [](auto row) {
            return !row->dialogId.empty() && row->highlightObj.starts_with("PanelMapPlay") &&
                   Driver::Find(row->highlightObj);
        });
        UIManager::Open("PopupFTUE", {step, 0});
        ShootSpeech("PopupFTUE");
        CloseAll();

        const auto* errand = First(quests, [](auto quest) { return quest->questType == QuestType::Random; });
        EventManager::RequestEvent(GameEvent::RandomShowQuestToast, {errand->id});
        // Counts the quest as cleared that the notice of draws is tied to, before the toast is
        // asked for.
        Info().ClearedQuests().push_back(TD::Config_String(TD::ID_gacha_notice_quest));
        EventManager::RequestEvent(GameEvent::ShowGachaToast, {GachaGrade::Common});
        // The two toasts were raised just above, so this one picture of the map's panel takes them
        // in together with the tapped gold.
        Press("Resources/Gold", "PanelMapPlay", "full");
        Tap("Resources/Gold");
        // Nothing flips the time back, so the combat that follows is played under the same light.
        GamePlayManager::Inst()->FlipDayTime();
        GamePlayManager::Inst()->ApplyDayLight(true);
        Show("PopupFTUEBlocker", {}, "night");
    }

    void Combat() {
        const auto guarded = GuardedObject();
        const Vec3i cell = guarded->Pos();
        // Brings the object into view for the tooltip; the point it returns is not needed.
        PointOfCell(driver, cell);
        Show("PopupTooltip", {guarded->ObjectId(), guarded->StrMonsterId(), cell});
        // Starts the combat through the object itself and not by touch.
        guarded->Interact();
        UntilCombatBegins(driver);
        driver.Wait(2);
        Shoot("PanelCombat");
        Press("PanelCombat/Menu", "PopupCombatMenu");
        // The menu lies over the combat, and has to go before `FightCombat` plays on.
        Tap("PopupCombatMenu/Resume");
        FightCombat(driver);
        driver.Wait(kGlideSeconds);
        // Taken before `LeaveCombat`, which puts the result away.
        Shoot("PanelCombat", "result");
        LeaveCombat(driver);
        // Gives the map time to return and show what the combat brought, so that `CloseAll` can
        // clear it.
        driver.Wait(3);
        CloseAll();
    }

    void Banners() {
        UIManager::Open("PopupLoading");
        // No real loading runs here, so the progress is sent by hand, at three quarters.
        EventManager::RequestEvent(GameEvent::LoadingProgress, {0.75f});
        Shoot("PopupLoading");
        CloseAll();
        UIManager::Open("PopupStageClear", {Info().Stage() + 1});
        driver.Wait(2);
        Shoot("PopupStageClear");
        // Shoots the same panel again once the banner's time is over. The first picture comes at
        // 2.5 s, and this wait and the half second in `Shoot` bring the second to `kBannerSeconds`
        // + 2.
        driver.Wait(QuestManager::kBannerSeconds - 1);
        Shoot("PopupStageClear", "loading");
    }

    void Await(std::string_view query, float seconds = 30) {
        if (driver.Until([&] { return bool(Driver::Find(query)); }, seconds)) return;
        throw DriveError(Format("{0} did not come up", query));
    }

    void Tap(std::string_view query) {
        driver.TapUi(query);
        // Lets what the tap opened or closed come to rest, so that the next tap finds its widget
        // in place.
        driver.Wait(kSettleSeconds);
    }

    /// Waits for the panel, and for it to come to rest.
    void Shoot(const std::string& panel, std::string_view variant = {}) {
        Await(panel);
        // The panel can be found while it is still easing in, and would be shot half open.
        driver.Wait(kSettleSeconds);
        gallery.Shoot(panel, variant);
    }

    void ShootSpeech(const std::string& panel, std::string_view variant = {}) {
        // The panel has to be open already, as it is looked up without waiting.
        const auto speech = UIManager::GetExistPanel(panel)->Object().GetInChildren<TypedSpeech>(Search::All);
        // A line still being typed would give a picture with part of its text, and overflows would
        // go unnoticed.
        if (!driver.Until([&] { return speech->GetState() == TypedSpeech::State::WaitAction; })) {
            throw DriveError(panel + " does not finish its line");
        }
        Shoot(panel, variant);
    }

    void Press(std::string_view button, const std::string& panel, std::string_view variant = {}) {
        // Without the pause that `Tap` adds, since `Shoot` waits by itself and a toast might not
        // last through both.
        driver.TapUi(button);
        Shoot(panel, variant);
    }

    void Open(const std::string& panel, const Values& values = {}, std::string_view variant = {}) {
        UIManager::Open(panel, values);
        Shoot(panel, variant);
    }

    void Show(const std::string& panel, const Values& values = {}, std::string_view variant = {}) {
        Open(panel, values, variant);
        CloseAll();
    }

    /// All but the map's panel.
    void CloseAll() {
        while (UIManager::OpenPanels().size() > 1) UIManager::CloseTop();
        // One frame lets the closing take effect before the next step looks for a widget.
        driver.Step();
    }

    Driver& driver;
    Gallery& gallery;
};

}  // namespace

void TourPanels(Driver& driver, Gallery& gallery) { Tour(driver, gallery).Run(); }

}  // namespace hexfief
