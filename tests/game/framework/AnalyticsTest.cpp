/*
 * Reads back the record file that the game writes while it runs, and checks which analytics events
 * it holds. The first test takes the events of the start-up in order. The second logs its own and
 * compares the last line of the file, so anything written by mistake would show up there.
 */
#include "engine/core/Format.h"
#include "engine/storage/Storage.h"
#include "game/framework/extras/AnalyticsRecords.h"
#include "support/MapTest.h"

namespace hexfief {
namespace {

class AnalyticsTest : public MapTest {
protected:
    // Reads the file afresh at each call. The text check comes before parsing, so lines of other
    // services are passed over.
    std::vector<Json> Events() const {
        std::vector<Json> events;
        for (const std::string& line : Split(*ReadFile(options.dataDir / RecordFile::kFileName), '\n')) {
            if (Contains(line, R"("service":"analytics")")) events.push_back(Json::parse(line));
        }
        return events;
    }
};

TEST_F(AnalyticsTest, TheStartUpSendsItsFunnelInOrder) {
    std::vector<std::string> steps;
    for (const Json& event : Events()) {
        std::vector<std::string> words;
        for (const Json& word : event["parameters"]) words.push_back(word);
        // An empty last parameter leaves a slash at the end, as in "INIT_CRASH_REPORTING/START/".
        steps.push_back(Join(words, "/"));
    }
    EXPECT_THAT(steps, testing::ElementsAre("GAME_INIT/START/gamemanager_start", "INIT_CRASH_REPORTING/START/",
                                            "INIT_CRASH_REPORTING/END/SUCCESS", "GAME_INIT/END/gamemanager_start",
                                            "GAME_INIT/START/init_localdb", "GAME_INIT/END/init_localdb",
                                            "TUTORIAL/START/enter_lobby", "ASSET_PRELOAD/START/",
                                            "ASSET_PRELOAD/END/SUCCESS", "TUTORIAL/END/enter_lobby",
                                            "TUTORIAL/START/tap_to_start", "TUTORIAL/END/tap_to_start"));
    // The first event goes out before there is a player to describe.
    EXPECT_TRUE(Events().front()["user"].empty());
}

TEST_F(AnalyticsTest, AnEventCarriesThePlayerAsOfNowUnlessItIsMarkedAsUsed) {
    // 50 hours are two days and a bit, so cohort_day is 2, while engaged_day comes to just 1.
    Calendar::Set(Calendar::Now() + std::chrono::hours(50));
    Step();
    Analytics::Playend result;
    result.ranking = 3;
    AnalyticsManager::LogEvent(result);
    const Json event = Events().back();
    EXPECT_EQ(event["parameters"]["ranking"], 3);
    EXPECT_EQ(event["user"].size(), 13u);
    for (const auto& [property, text] : {std::pair("install_date", "2025-06-01 09:00"),
                                         {"engaged_day", "1"},
                                         {"cohort_day", "2"},
                                         {"iaa_revenue", "0"},
                                         {"last_purchase_date", "0001-01-01"}}) {
        EXPECT_EQ(event["user"][property], text);
    }

    // Marks this inflow as sent. The key ends in a dot because its last part is empty, and it must
    // match exactly for the next call to stay silent.
    Global<Storage>().Prefs().Set("userinflow.EVENT.START.", "true");
    AnalyticsManager::LogInflow("EVENT", "START");
    // The condition returns false, which must hold the event back as well.
    AnalyticsManager::LogEvent(UserInflow(), [] { return false; });
    EXPECT_EQ(Events().back(), event);
}

}  // namespace
}  // namespace hexfief
