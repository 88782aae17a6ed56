/*
 * Drives the player's record through play, saving, damage and restarts, and checks what is still
 * there afterwards. Some tests change info directly and read back counts and events. Others plant
 * a record or whole encoded save files, restart, and compare what loads with what was planted. A
 * restart brings up the app, then the tables, then the player, whose ids are looked up in those
 * tables. The members that make up progress decide whether a save can be used at all, while other
 * members are mended one by one.
 */
#include <cstring>

#include "engine/assets/Assets.h"
#include "engine/storage/SaveFormat.h"
#include "engine/storage/SaveStore.h"
#include "game/framework/ORVAExtension.h"
#include "game/player/Formulas.h"
#include "game/player/StaminaManager.h"
#include "game/tables/TD.h"
#include "support/FaultyDisk.h"
#include "support/PlayerTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// The lines logged while it lives, which still reach the log as before.
class LogLines {
public:
    // The lambda reads outer only when a line arrives, and by then it holds the sink that SetSink
    // handed back.
    LogLines()
        : outer(Log::SetSink([this](LogLevel level, std::string_view line) {
              lines.emplace_back(line);
              outer(level, line);
          })) {}
    ~LogLines() { Log::SetSink(std::move(outer)); }
    // The installed sink points at this object, and the destructor puts the outer sink back, so a
    // copy would restore it a second time.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool Has(std::string_view text) const {
        return std::ranges::any_of(lines, [text](const std::string& line) { return Contains(line, text); });
    }

private:
    std::vector<std::string> lines;
    Log::Sink outer;
};

class PlayInfoTest : public PlayerTest {
protected:
    // Ids are picked by their position in the tables, so the tests need no fixed names. The three
    // helpers read three different tables, and an id from one need not exist in another.
    static std::string Hero(int index) { return TD::Heros()[index]->id; }
    static std::string Soldier(int index) { return TD::Units()[index]->id; }
    static std::string Fighter(int index) { return TD::CombatUnits()[index]->id; }
    // What has been stored under the record's key, as opposed to the live values in info.
    // Comparing the two shows whether a change has been saved yet.
    static const Json& Stored() { return ORVAExtension::LoadJson(PlayData::kSaveKey); }

    void Restart() {
        RestartApp();
        LocalDb::Init();
        LoadPlayer();
    }

    /// Loads a record that holds these values and, where it names none, the progress of a new player.
    void LoadRecord(const char* text) {
        RestartApp();
        LocalDb::Init();
        Json record = Json::parse(text);
        // A record that lacks these members counts as lost progress and is given up as a whole,
        // which would hide the member a test is about.
        for (const auto& [member, value] : {std::pair("ClearedQuests", Json::array()), {"Stage", Json(1)}}) {
            if (!record.contains(member)) record[member] = value;
        }
        // Indexing creates PlayerLord when the text has none. The first letter tells the two
        // apart: Level starts at 1, exp at 0.
        for (const char* member : {"Level", "exp"}) {
            if (!record["PlayerLord"].contains(member)) record["PlayerLord"][member] = member[0] == 'L' ? 1 : 0;
        }
        ORVAExtension::Save(PlayData::kSaveKey, record);
        LoadPlayer();
    }

    FilePath SaveFile(const char* name = SaveStore::kFileName) const { return dataFolder.Path() / name; }

    static std::string Password() { return Assets::Setting("savePassword").get<std::string>(); }

    /// Starts the game on the device's newest save and the one before it, each the values of a file in "saves".
    void StartOnSaves(const char* newest, const char* previous = nullptr) {
        std::vector<Json> files;
        for (const char* fixture : {newest, previous}) {
            if (!fixture) continue;
            const auto values = ReadFile(SourceFolder() / "tests/game/player/saves" / (std::string(fixture) + ".json"));
            ASSERT_TRUE(values) << fixture;
            files.push_back(Json::parse(*values));
        }
        StartOnValues(files);
    }

    /// The same with the values themselves, newest first.
    void StartOnValues(const std::vector<Json>& files) {
        // Read while the app is still up, since it comes from the assets' settings.
        const std::string password = Password();
        // The app goes before its folder is emptied, so nothing it writes while closing can land
        // on top of the files placed below.
        app.reset();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        for (size_t index = 0; index < files.size(); ++index) {
            // The first entry becomes the current save and the second the one before it. There are
            // only these two places, so a third entry would overwrite the second.
            const char* file = index == 0 ? SaveStore::kFileName : SaveStore::kPreviousFileName;
            WriteFile(SaveFile(file), SaveFormat::Encode(files[index], password));
        }
        Restart();
    }

    /// The values of a file in the data folder.
    Json Decoded(const char* name) const { return SaveFormat::Decode(ReadFile(SaveFile(name)).value(), Password()); }

    /// After a restart on a copy of the data folder as it stands, as though the game had been killed.
    void RestartAfterAKill() {
        const FilePath killed = dataFolder.Path() / "killed";
        // The test that uses this calls it once per round, so the copy of the round before has to
        // go first.
        std::filesystem::remove_all(killed);
        std::filesystem::create_directory(killed);
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            // Only plain files are copied, which also keeps the folder "killed" from being copied
            // into itself. The copy is taken before Restart closes the old app, so nothing written
            // during that shutdown can reach it.
            if (entry.is_regular_file()) std::filesystem::copy(entry.path(), killed);
        }
        options.dataDir = killed;
        // The new start must run on a working disk, not on the one that was told to fail.
        options.disk = nullptr;
        Restart();
        // Only the next start is affected: the app now running stays on the copy, and a later
        // Restart returns to the real data folder.
        options.dataDir = dataFolder.Path();
    }
};

TEST_F(PlayInfoTest, OnlySentimentFallsBelowZeroAndEveryTypeIsAnnounced) {
    EventLog log;
    for (const ResourceType type : {ResourceType::Gold, ResourceType::Sentiment, ResourceType::SwordMan}) {
        info->AddResource(type, 300);
        // Taking 500 from 300 stops at 0 for gold but goes on to -200 for sentiment. Both calls
        // announce the type, even the one that was cut short.
        info->AddResource(type, -500);
        EXPECT_EQ(log.Take().size(), 2u);
        EXPECT_EQ(log.lastValues[0].As<ResourceType>(), type);
    }
    EXPECT_EQ(info->Gold(), 0);
    EXPECT_EQ(info->Sentiment(), -200);
}

TEST_F(PlayInfoTest, TheReserveHasOneCapWhichTheDomainRaises) {
    SetConfig("reserve_forces_max", "100");
    EditRow<DomainObjectDataRow>("domain_14").domainFigure = 20;
    info->AddReserveUnit(Fighter(0), 95);
    // Only 5 of these 10 fit under the cap of 100, which all units share. The one added next finds
    // no room and raises no event.
    info->AddReserveUnit(Fighter(1), 10);
    EventLog log;
    info->AddReserveUnit(Fighter(2), 1);
    EXPECT_THAT(log.Take(), IsEmpty());
    info->DomainObjects[0] = "domain_14";
    // The domain lifts the cap from 100 to 120, so 20 of the 50 get in.
    info->AddReserveUnit(Fighter(2), 50);
    EXPECT_THAT(info->ReserveUnits, ElementsAre(Pair(Fighter(0), 95), Pair(Fighter(1), 5), Pair(Fighter(2), 20)));
}

TEST_F(PlayInfoTest, TicketsAnnounceAFullStockAndRestartTheirProduction) {
    using enum GachaGrade;
    using enum GameEvent;
    SetConfig("free_gacha_stock_max", "5");
    info->FreeCommonGachaCount = 4;
    // Each step carries on from the one before. Common starts at 4, reaches the cap of 5 with one
    // toast, stays silent when a further ticket is refused, and stops at 0 when 9 are taken. Rare
    // is full at 1. A change that takes Rare or Epic down starts its production, while Common
    // raises no such event here.
    const std::tuple<GachaGrade, int, int, std::vector<GameEvent>> steps[] = {
        {GachaGrade::Common, 1, 5, {ShowGachaToast}},
        {GachaGrade::Common, 1, 5, {}},
        {GachaGrade::Common, -9, 0, {}},
        {Rare, 1, 1, {ShowGachaToast}},
        {Rare, 1, 1, {}},
        {Epic, -1, 0, {StartProdEpicGacha}},
        {Rare, -1, 0, {StartProdRareGacha}},
    };
    EventLog log;
    for (const auto& [grade, change, count, events] : steps) {
        info->AddFreeGachaCount(grade, change);
        EXPECT_EQ(info->GetFreeGachaCount(grade), count);
        EXPECT_EQ(log.Take(), events);
    }
}

TEST_F(PlayInfoTest, ANewTeamTakesTheSmallestFreeIndex) {
    for (int i = 0; i < 3; ++i) info->AddUnitTeam();
    info->RemoveUnitTeam(1);
    info->AddUnitTeam();
    // The teams now stand in the order 0, 2, 1, so this shows that removal goes by TeamIndex and
    // not by position: the new team with index 1 is the one left at the back.
    info->RemoveUnitTeam(2);
    EXPECT_EQ(info->UnitTeams().size(), 2u);
    EXPECT_EQ(info->UnitTeams().back()->TeamIndex, 1);
}

TEST_F(PlayInfoTest, RandomLossesTakeOnlySoldiersThatExist) {
    info->Units() = {{Soldier(0), 0}, {Soldier(1), 0}, {Soldier(2), 3}, {Soldier(3), 2}};
    // Five soldiers exist, all in the last two entries, so taking 4 must leave 1. A loss drawn on
    // an entry of zero would leave more.
    info->RemoveRandomUnits(4);
    EXPECT_EQ(TotalCount(info->Units()), 1);
    info->RemoveRandomUnits(10);
    // Asking for 10 with one soldier left simply ends at none. Entries emptied by losses are
    // erased, while those that were zero from the start stay.
    EXPECT_THAT(info->Units(), ElementsAre(Pair(Soldier(0), 0), Pair(Soldier(1), 0)));
}

TEST_F(PlayInfoTest, UnknownIdsAreNeverKept) {
    info->AddHero("", 1);
    info->AddSpellcard(nullptr);
    info->PlayerLord->AddSkill("nothing");
    EXPECT_TRUE(info->Heroes().empty() && info->Spellcards.empty() && info->PlayerLord->PassiveSkillIds.empty());
    // TakeError has to find a separate message for each of the three refused calls, so none of
    // them may fail silently.
    EXPECT_TRUE(TakeError("no hero") && TakeError("no such spell card") && TakeError("no passive skill"));
}

TEST_F(PlayInfoTest, TheStockLimitsDifferentCardsAndACombatDrawsFive) {
    const int stock = info->PlayerLord->SpellCardStock();
    for (int i = 0; i < 9; ++i) info->AddSpellcard(TD::SpellCards()[0]);
    // Nine copies of one card fill a single place. These entries fill the others even with a count
    // of 0, and then a card already held is refused too.
    for (int i = 1; i < stock; ++i) info->Spellcards[Format("card{0}", i)] = 0;
    EXPECT_FALSE(info->AddSpellcard(TD::SpellCards()[0]));

    info->SetCombatEnterData(Fighter(0), {1, 2, 0}, "object");
    // The cards with a count of 0 are not drawn, so all five come from the one card there is.
    EXPECT_EQ(info->CurrentCombatData->spellCardIds, std::vector(5, TD::SpellCards()[0]->id));
    EXPECT_THAT(*info->CurrentCombatData->EnemyUnits, ElementsAre(Pair(Fighter(0), 1)));
    // AllyUnits is the player's squad itself, so clearing it empties SquadUnits. SquadUnitsBefore
    // is a separate copy and still has both entries.
    info->CurrentCombatData->AllyUnits->clear();
    EXPECT_THAT(info->SquadUnits, IsEmpty());
    EXPECT_EQ(info->SquadUnitsBefore.size(), 2u);
}

TEST_F(PlayInfoTest, TheStartingSquadSplitsItsTroopsPower) {
    auto& troop = EditRow<EnemyTroopDataRow>(TD::Config_String(TD::ID_default_squad));
    troop.power = 1000;
    troop.unit_1Ratio = 75;
    EditRow<CombatUnitDataRow>(troop.unit_1Id).power = 100;
    EditRow<CombatUnitDataRow>(troop.unit_2Id).power = 60;
    // The first unit gets 75 percent of the power, 750 / 100 = 7.5, cut to 7. The second gets the
    // remaining 250 / 60 = 4.17, cut to 4.
    EXPECT_THAT(PlayData::New().SquadUnits, ElementsAre(Pair(troop.unit_1Id, 7), Pair(troop.unit_2Id, 4)));
    // An unknown unit is left out with an error, and its share is not passed on to the first unit.
    troop.unit_2Id = "none";
    EXPECT_THAT(PlayData::New().SquadUnits, ElementsAre(Pair(troop.unit_1Id, 7)));
    EXPECT_TRUE(TakeError("'none'"));
}

TEST_F(PlayInfoTest, EveryMemberSurvivesARestart) {
    // The values are chosen to be noticed if lost: lists out of sorted order, a negative
    // sentiment, fractions, and an IapCount too large for 32 bits.
    Json record = Json::parse(R"({"Sentiment": -5, "Gold": 1, "Wood": 2, "Iron": 3, "Jewel": 4, "Heroes": {},
        "Units": {}, "UnitTeams": [{"TeamIndex": 2, "HeroIds": [], "UnitId": "", "UnitCount": 7}], "SelectedTeams": [2],
        "ClearedQuests": ["3", "0"], "ForcedNextQuestId": "9", "CreatedTime": 1700000000123, "CreatedVersion": "0.9",
        "CohortDay": 6, "PlayTime": 12.5, "AdRevenue": 0.25, "LastPurchaseDate": 1700000001000, "IapRevenue": 1.5,
        "IapCount": 5000000000, "IsSkipAds": true, "LastActiveTime": 0, "IsNew": false, "Stage": 2, "ClearFieldIdx": 1,
        "SawFTUEs": [90, 1], "TutoDic": {"Z": true, "A": false},
        "PlayerLord": {"Id": "me", "Level": 3, "exp": 450, "command": 12, "attack": 4, "defence": 5, "luck": 6,
            "PassiveSkillIds": ["skill15_1", "skill2_1"], "LastPos": {"x": -1, "y": 4, "z": 0},
            "WonEnemyTroopIds": ["b", "a"], "WonEnemyCountForMainQuest": 2, "WonEnemyCountForRandomQuest": 1},
        "PassiveSkills": {}, "SquadUnits": {}, "ReserveUnits": {}, "Spellcards": {"spell_001": 2},
        "FreeCommonGachaCount": 2, "FreeRareGachaCount": 1, "FreeEpicGachaCount": 1,
        "DomainObjects": {"3": "domain_9", "1": "domain_7"}, "DomainTents": {"4": "domain_1"}})");
    // Hero, soldier and fighter ids have to exist in the tables, because unknown ones are removed
    // on loading and the comparison would fail.
    record["Heroes"] = {{Hero(3), 4}, {Hero(1), 2}};
    record["Units"] = {{Soldier(5), 9}, {Soldier(0), 8}};
    record["UnitTeams"][0].update({{"HeroIds", Json::array({Hero(3), Hero(1)})}, {"UnitId", Soldier(5)}});
    record["SquadUnits"] = {{Fighter(6), 1}, {Fighter(2), 3}};
    record["ReserveUnits"] = {{Fighter(9), 2}, {Fighter(1), 0}};
    record["ProdSoldiersCount"] = {{Soldier(2), 6}};
    record["ProdSoldiersTimeLeft"] = {{Soldier(2), 42.5}};
    const auto& quests = LocalDb::GetEnumerable<QuestDataRow>();
    // The quest must be a real one of the Random type, so the table needs at least one such row.
    record["CurrentRandomQuestId"] = (*std::ranges::find(quests, QuestType::Random, &QuestDataRow::questType))->id;
    record["IsCurrentRandomQuestOngoing"] = true;

    LoadRecord(record.dump().c_str());
    // LoadRecord has only read the planted text. This second start reads what the game itself
    // wrote, so a member that is loaded but not saved shows up as well.
    Restart();
    // Saving sets this time anew, so the stored value is taken over before the texts are compared.
    record["LastActiveTime"] = Stored()["LastActiveTime"];
    EXPECT_EQ(info->Record().ToJson().dump(), record.dump());
    EXPECT_EQ(info->Jewel(), 4);
}

TEST_F(PlayInfoTest, APoorRecordLoadsAsFarAsItCan) {
    LoadRecord(R"({"Gold": 7, "IsNew": false})");
    EXPECT_EQ(info->Gold(), 7);
    EXPECT_EQ(info->ClearFieldIdx(), -1);
    EXPECT_THAT(info->DomainTents, ElementsAre(Pair(0, "domain_1"), Pair(1, "domain_1")));

    LoadRecord(R"({"Gold": -3, "Wood": 1e30, "Heroes": {"nobody": 1}, "PlayerLord": {"Level": 9999},
                   "UnitTeams": [{"HeroIds": ["nobody"], "UnitId": "nothing", "UnitCount": 5}, {}],
                   "SelectedTeams": [3, 0, 0]})");
    // Neither team names an index and only one is kept. Of the selected teams 3 does not exist and
    // the second 0 is a duplicate, which leaves a single 0.
    EXPECT_EQ(info->UnitTeams().size(), 1u);
    EXPECT_THAT(info->SelectedTeams(), ElementsAre(0));
    EXPECT_EQ(info->Gold(), 0);
    // A number too large for an int is held at the largest int, while a negative amount of gold
    // becomes 0.
    EXPECT_EQ(info->Wood(), INT_MAX);
    EXPECT_THAT(info->Heroes(), IsEmpty());
    EXPECT_EQ(ORVAExtension::GetTeamPower(*info->UnitTeams()[0]), 0);
    // Level 9999 lies beyond the level rows, yet the experience still needed must remain above
    // zero.
    EXPECT_GT(info->GetNextLevelExp(), 0);
    EXPECT_TRUE(Logged("Mended to be used: Gold, Heroes, UnitTeams, SelectedTeams, PlayerLord"));

    LoadRecord(R"({"Gold": 7, "Heroes": [1]})");
    EXPECT_TRUE(TakeError("Heroes cannot be read from [1]: it keeps its default"));
    EXPECT_EQ(info->Gold(), 7);

    // Stages 0 to 3 can be played. Anything above falls back to 3 and anything below to 1, not to
    // 0. The error is expected only when the stage was changed.
    for (const auto& [stored, stage] : {std::pair(99, 3), {4, 3}, {-2, 1}, {0, 0}}) {
        // Doubled braces come out of Format as single ones, so 99 gives {"Stage": 99}.
        LoadRecord(Format(R"({{"Stage": {0}}})", stored).c_str());
        EXPECT_EQ(info->Stage(), stage);
        EXPECT_EQ(TakeError(Format("Stage {0} cannot be played: continuing on stage {1}", stored, stage)),
                  stored != stage);
    }
}

TEST_F(PlayInfoTest, AValueOfTheWrongKindIsMendedAloneAndNamed) {
    StartOnSaves("null-count", "progress");
    EXPECT_EQ(info->Gold(), 480);
    EXPECT_EQ(info->Stage(), 2);
    EXPECT_THAT(info->Heroes(), ElementsAre(Pair("hero_1", 3)));
    EXPECT_THAT(info->SquadUnits, ElementsAre(Pair("unit_footman", 4)));
    ASSERT_EQ(info->UnitTeams().size(), 1u);
    EXPECT_THAT(info->UnitTeams()[0]->HeroIds, ElementsAre("hero_1"));
    EXPECT_EQ(info->UnitTeams()[0]->UnitCount, 0);
    EXPECT_EQ(info->PlayerLord->Level, 2);
    // A value of the wrong kind is reported as an error with its full path. Inside a list, an
    // entry that is no team at all is dropped, while a bad member of a team costs only that
    // member.
    for (const char* line : {"UnitTeams.0.UnitCount cannot be read from \"many\": it keeps its default",
                             "UnitTeams.1 cannot be read from 7: it is dropped",
                             "PlayerLord.LastPos cannot be read from [1,2,0]: it keeps its default"}) {
        EXPECT_TRUE(TakeError(line)) << line;
    }
    for (const char* line : {"SquadUnits.unit_militia is null: it is dropped", "Wood is missing: it keeps its default",
                             "UnitTeams.0.UnitId is missing: it keeps its default"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
    EXPECT_FALSE(Logged("set aside"));
    // The save stays in use, but a copy of it as it was read is kept first, since the next save
    // would write over the bad value.
    EXPECT_EQ(Decoded("SaveData.sav.damaged-1")["PlayData"]["UnitTeams"][0]["UnitCount"], "many");
}

TEST_F(PlayInfoTest, ASaveWhoseProgressCannotBeReadGivesWayToTheOneBeforeAndAnyOtherValueIsMendedAndKept) {
    // The newest save holds three cleared quests on stage 2 and a level-8 lord; the one before it, less gold.
    info->ClearedQuests() = {"0", "1", "2"};
    info->SetStage(2);
    info->PlayerLord->Level = 8;
    info->PlayerLord->SetExp(900);
    info->AddResource(ResourceType::Gold, 480);
    info->Save();
    const Json newest = {{PlayData::kSaveKey, Stored()}, {"stamina", 21}};
    Json previous = newest;
    // Gold tells which file was loaded: 480 for the newest, 300 for the one before.
    previous[PlayData::kSaveKey]["Gold"] = 300;

    // Each changes the newest file's values at a place: to a value, or, without one, by removing it.
    // A save written before a member existed lacks it, and is no damage.
    enum Outcome { FromPrevious, Mended, Older };
    // Gold that is missing counts as damage, whereas a missing ProdSoldiersCount marks an older
    // save and leaves no damaged copy.
    std::vector<std::tuple<const char*, const char*, Outcome>> cases = {
        {"", "{}", FromPrevious},
        {"/PlayData", nullptr, FromPrevious},
        {"/PlayData", "null", FromPrevious},
        {"/PlayData", "{}", FromPrevious},
        {"/PlayData/Gold", "null", Mended},
        {"/PlayData/Gold", nullptr, Mended},
        {"/PlayData/Gold", R"("480")", Mended},
        {"/PlayData/PlayerLord/LastPos", "null", Mended},
        {"/PlayData/ProdSoldiersCount", nullptr, Older},
        {"/PlayData/ProdSoldiersCount", "7", Mended},
    };
    // Each member of the progress null, missing, and of the wrong kinds given.
    const std::pair<const char*, std::vector<const char*>> progress[] = {
        {"/PlayData/ClearedQuests", {R"("0")", R"({"0": 1})", R"(["0", 1, "2"])"}},
        {"/PlayData/Stage", {R"("2")"}},
        {"/PlayData/PlayerLord", {"8"}},
        {"/PlayData/PlayerLord/Level", {R"("8")"}},
        {"/PlayData/PlayerLord/exp", {"[]"}},
    };
    // For these members even one wrong element in a list condemns the whole save: mending would
    // quietly take away quests, stages or levels, and the file before still has them.
    for (const auto& [place, wrongKinds] : progress) {
        cases.emplace_back(place, "null", FromPrevious);
        cases.emplace_back(place, nullptr, FromPrevious);
        for (const char* wrong : wrongKinds) cases.emplace_back(place, wrong, FromPrevious);
    }
    for (const auto& [place, value, outcome] : cases) {
        SCOPED_TRACE(Format("{0} {1}", place, value ? value : "missing"));
        Json damaged = newest;
        const Json::json_pointer at(place);
        // A case without a value erases the key from its parent, so its place must not be the
        // root. Both branches are cast to void to give the conditional one type.
        value ? void(damaged[at] = Json::parse(value)) : void(damaged[at.parent_pointer()].erase(at.back()));
        // Created anew for each case and before the start, so it holds the lines of this load and
        // none from earlier cases.
        const LogLines logged;
        StartOnValues({damaged, previous});

        // Several saves later, and after a restart, the progress is still there, and so is the damaged file.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            // Mended gold falls back to its default of 0. Damage elsewhere must leave the 480
            // alone.
            const bool lostGold = outcome == Mended && Contains(place, "Gold");
            EXPECT_EQ(info->Gold(), outcome == FromPrevious ? 300 : lostGold ? 0 : 480);
            EXPECT_THAT(info->ClearedQuests(), ElementsAre("0", "1", "2"));
            EXPECT_EQ(info->Stage(), 2);
            EXPECT_EQ(info->PlayerLord->Level, 8);
            if (outcome == Older) {
                EXPECT_FALSE(std::filesystem::exists(SaveFile("SaveData.sav.damaged-1")));
            } else {
                EXPECT_EQ(Decoded("SaveData.sav.damaged-1"), damaged);
            }
            // Marking twice with steps between makes two separate saves, so the second start reads
            // files the game has written and no longer the planted ones.
            info->SetDirty();
            Step(2);
            info->SetDirty();
            Step(2);
            Restart();
        }
        // "/PlayData/" is 10 characters long, so "/PlayData/PlayerLord/Level" is logged as
        // "PlayerLord.Level". The limit by length keeps the shorter places within range; they give
        // an empty name and skip that check.
        std::string named = std::string(place).substr(std::min<size_t>(std::strlen(place), 10));
        std::ranges::replace(named, '/', '.');
        if (outcome == Older) {
            EXPECT_FALSE(logged.Has("is kept as it was read"));
        } else {
            EXPECT_TRUE(logged.Has(outcome == Mended ? "is kept as it was read" : "cannot be used and is set aside"));
        }
        if (!named.empty()) EXPECT_TRUE(logged.Has("[PlayData] " + named)) << named;
        for (const char* line :
             {"cannot be used and is set aside", "Exception Load PlayInfo Failed", "cannot be read"}) {
            // The result is ignored because it depends on the case which of these errors appear;
            // taking them keeps them from carrying over to the next one.
            TakeError(line);
        }
    }
}

TEST_F(PlayInfoTest, ASaveWithoutARecordThatCanBeReadGivesWayToTheOneBeforeIt) {
    for (const char* fixture : {"no-record", "empty-record", "unknown-record"}) {
        SCOPED_TRACE(fixture);
        StartOnSaves(fixture, "progress");
        EXPECT_EQ(info->Gold(), 480);
        EXPECT_TRUE(TakeError("cannot be used and is set aside"));
        TakeError("Exception Load PlayInfo Failed");
        EXPECT_TRUE(std::filesystem::exists(SaveFile("SaveData.sav.damaged-1")));

        // One step is enough to store what was recovered, since the restart has to find it again
        // without the fixture's help.
        Step();
        Restart();
        EXPECT_EQ(info->Gold(), 480);
        EXPECT_THAT(info->Heroes(), ElementsAre(Pair("hero_1", 3)));
    }

    // With both files unusable a new game starts, and each file is set aside under its own name.
    StartOnSaves("empty-record", "no-record");
    EXPECT_EQ(info->Gold(), 0);
    EXPECT_TRUE(TakeError("No save can be used: starting a new game"));
    TakeError("set aside");
    TakeError("Exception Load PlayInfo Failed");
    for (const char* aside : {"SaveData.sav.damaged-1", "SaveData.sav.previous.damaged-1"}) {
        EXPECT_TRUE(std::filesystem::exists(SaveFile(aside))) << aside;
    }
}

TEST_F(PlayInfoTest, AFrameWhoseSaveIsStoppedAtAnyStepIsWhollyThereAfterARestartOnceItsFileIsWritten) {
    FaultyDisk disk;
    for (int step = 0; step < FaultyDisk::kStepsOfAReplace; ++step) {
        SCOPED_TRACE(step);
        options.disk = &disk;
        // Also brings the faulty disk back, which the round before had taken out for its last
        // start.
        Restart();
        // Brings gold to 500 whether the round before ended on 400 or 500.
        info->AddResource(ResourceType::Gold, 500 - info->Gold());
        info->SetDirty();
        Step(2);

        // A hero bought: its cost and the hero itself are stored in one frame.
        disk.failingStep = disk.steps + step;
        info->AddResource(ResourceType::Gold, -100);
        // Each round buys a different hero, because one from an earlier round may already be
        // stored. There is no SetDirty here: the purchase itself must bring on the save.
        info->AddHero(Hero(step), 1);
        Step();
        EXPECT_TRUE(TakeError("No space left"));

        // The new file is whole once written, and the next start finishes what the renames left undone.
        RestartAfterAKill();
        const bool bought = info->Gold() == 400;
        // Only a failure at the first step, before the new file is written, loses the purchase.
        // Gold and hero must then be missing together, never one without the other.
        EXPECT_EQ(bought, step > 0);
        EXPECT_EQ(info->Gold(), bought ? 400 : 500);
        EXPECT_EQ(info->Heroes().contains(Hero(step)), bought);
    }
}

TEST_F(PlayInfoTest, ThePlayerIsToldOnceWhenSavingFailsAndOnceWhenItWorksAgain) {
    FaultyDisk disk;
    options.disk = &disk;
    Restart();
    // The popup needs both managers, and the restart above leaves the test to create them.
    Instantiate(LoadTemplate("Manager/EventManager"));
    Instantiate(LoadTemplate("Manager/UIManager"));
    Step();

    disk.full = true;
    for (const char* text : {"SaveFails", "SaveWorksAgain"}) {
        SCOPED_TRACE(text);
        info->SetDirty();
        const auto opened = [] { return UIManager::IsOpened("PopupCommon"); };
        ASSERT_TRUE(StepUntil(opened, 5));
        // As a stage load does: what the player has not closed comes back.
        UIManager::CloseAll();
        ASSERT_TRUE(StepUntil(opened, 1));
        Step();
        EXPECT_TRUE(driver.Shows(TD::PopupString(text)));
        driver.TapUi("PopupCommon/Button1");
        info->SetDirty();
        // Long enough for three more retries. Saving still fails in the first round and works in
        // the second, and in neither may the message appear again.
        Wait(3 * SaveStore::kCommitsBetweenRetries * App::kFrameSeconds);
        EXPECT_FALSE(UIManager::IsOpened("PopupCommon"));
        // From here on saving works, so the second round waits for the other message.
        disk.full = false;
    }
    EXPECT_TRUE(TakeError("Not saved, trying again later"));
    // The app must let go of the disk before this local object is destroyed at the end of the
    // test.
    options.disk = nullptr;
    RestartApp();
}

TEST_F(PlayInfoTest, TheRecordIsWrittenWhenMarkedAtPauseAndOnANewDate) {
    info->AddResource(ResourceType::Gold, 1);
    Step();
    // A change of gold alone does not mark the record, so the stored value is still the old one.
    EXPECT_EQ(Stored()["Gold"], 0);
    info->SetDirty();
    Step();
    EXPECT_EQ(Stored()["Gold"], 1);

    info->AddResource(ResourceType::Gold, 1);
    // Pausing stores the record even though nothing has marked it.
    app->SetPaused(true);
    EXPECT_EQ(Stored()["Gold"], 2);
    app->SetPaused(false);

    // Three days pass but CohortDay rises by one: it counts new dates seen, not days gone by. The
    // record is stored without being marked.
    Calendar::Set(Calendar::Now() + std::chrono::days(3));
    Step(5);
    EXPECT_EQ(Stored()["CohortDay"], 1);
}

TEST_F(PlayInfoTest, StaminaIsClampedRecoversAndIsSavedOnlyOnceLoaded) {
    for (const auto& [key, value] : {std::pair("max_stamina", "50"),
                                     {"default_stamina", "80"},
                                     {"stamina_recovery", "4"},
                                     {"stamina_recovery_time", "3"}}) {
        SetConfig(key, value);
    }
    const auto manager = GameObject::Create("Stamina")->Add<StaminaManager>();
    // Disabled before its first step, the manager has loaded nothing yet and must not store a
    // value that would replace the player's.
    manager->SetEnabled(false);
    EXPECT_FALSE(ORVAExtension::KeyExists("stamina"));

    ORVAExtension::Save("stamina", "plenty");
    manager->SetEnabled(true);
    Step();
    EXPECT_TRUE(TakeError("stamina is unreadable"));
    // The unreadable text gives way to the default of 80, which is then held to the maximum of 50.
    EXPECT_EQ(manager->Stamina(), 50);

    // Taking 70 from 50 stops at 0. One recovery of 4 after 3 seconds therefore gives 4; without
    // the lower limit it would be -16.
    manager->AddStamina(-70);
    EventLog log;
    Wait(3.1f);
    EXPECT_EQ(log.Take().size(), 3u);
    EXPECT_EQ(log.lastValues[0].As<float>(), 4);
    app->SetPaused(true);
    EXPECT_EQ(ORVAExtension::Load<float>("stamina"), 4);
}

}  // namespace
}  // namespace hexfief
