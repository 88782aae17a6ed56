/*
 * Plays quest dialogs through the quest panel: answering, being paid, reporting a finished task,
 * and the lessons that start along the way. Tests add quest rows, set a condition where one is
 * needed, make the quest current and open it by the event that its toast sends. Each tap on the
 * dialog or an answer is followed by a wait, because the next text has to be typed before it can
 * be read or pressed. The outcome is read from the panel, the player's stores and the open lesson.
 */
#include "game/quest/QuestTest.h"
#include "game/screens/tutorial/PopupFTUE.h"

namespace hexfief {
namespace {

class PopupQuestTest : public QuestTest {
protected:
    /// As its toast does; returns when the text has been typed.
    void Open(const std::string& id, bool isRandom = false) {
        // The panel is opened by the event and not directly, so the code that listens for the
        // toast is tested too.
        EventManager::RequestEvent(GameEvent::QuestToastClicked, {id, isRandom});
        driver.UntilPanel("PopupQuest");
        Wait(1.5f);
    }
    void Tap(std::string_view query = "PopupQuest/Speech") {
        driver.TapUi(query);
        Wait(1.5f);
    }
    static bool IsOpen() { return UIManager::IsOpened("PopupQuest"); }
    static void Require(QuestDataRow& quest, QuestConditionType type, std::string figure) {
        quest.completionConditionType = type;
        quest.completionConditionFigure = std::move(figure);
    }
};

TEST_F(PopupQuestTest, TheChosenAnswerIsPaidAndListed) {
    QuestDataRow& quest = AddChoice("q", QuestType::Guide);
    // Turning the first answer's result into a price that can't be paid locks that answer, while
    // the second stays open.
    quest.questAnswer_1Result_1Type = QuestResultType::GoldMinus;
    Open("q");
    Tap();
    Tap("Gold, please");
    EXPECT_EQ(driver.TextOf("Speech"), "Opening q") << "neither a press nor a locked answer moves on";
    Tap("Wood, please");
    EXPECT_EQ(driver.TextOf("Speech"), "Second end");
    Tap();
    EXPECT_TRUE(driver.Shows("Wood +20"));
    Tap("Okay");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Info().Wood(), 20);
    EXPECT_THAT(Info().ClearedQuests(), testing::ElementsAre("q"));
}

TEST_F(PopupQuestTest, AnUnfinishedTaskPaysNothingUntilItsReport) {
    for (const bool isRandom : {false, true}) {
        const std::string id = isRandom ? "700" : "q";
        const int wood = Info().Wood();
        // The condition asks for more iron than there is now, so having the same amount isn't
        // enough and the single iron added below fulfils it.
        Require(AddChoice(id, isRandom ? QuestType::Random : QuestType::Guide), QuestConditionType::IronCountOver,
                ToText(Info().Iron()));
        // Random and guide quests become available by different calls, and each must come before
        // the dialog is opened.
        isRandom ? Quests().SetAvailableRandomQuests() : Quests().OnQuestReady(false);
        Open(id, isRandom);
        Tap("Wood, please");
        Tap();
        EXPECT_EQ(UIManager::TopPanel(), Play().PanelMapPlay);
        EXPECT_EQ(Info().Wood(), wood);

        Info().AddResource(ResourceType::Iron, 1);
        Open(id, isRandom);
        // The answer was given on the first visit, so the report goes straight to its ending and
        // doesn't ask again.
        EXPECT_EQ(driver.TextOf("Speech"), "Second end");
        Tap();
        Tap("Okay");
        // The wood is compared with the amount at the start of the turn, since the guide quest has
        // already paid 20 when the random one begins.
        EXPECT_EQ(Info().Wood(), wood + 20);
    }
}

TEST_F(PopupQuestTest, ARepeatedQuestIsToldAgain) {
    AddQuest("stop", QuestType::Etc);
    AddChoice("700", QuestType::Random);
    for (const char* answer : {"Wood, please", "Gold, please"}) {
        // The quest has to be made available again for each telling. Taking a different answer
        // each time shows that the second telling really asks and pays anew.
        Quests().SetAvailableRandomQuests();
        Open("700", true);
        Tap(answer);
        Tap();
        Tap("Okay");
    }
    EXPECT_EQ(Info().Wood(), 20);
    EXPECT_EQ(Info().Gold(), 10);
    EXPECT_EQ(Quests().CurrentRandomQuestId(), "");
}

TEST_F(PopupQuestTest, ADialogWithoutAnswersAlwaysCloses) {
    Require(AddQuest("q", QuestType::Pub), QuestConditionType::GoldCountOver, "5");
    Open("q");
    Tap();
    EXPECT_FALSE(IsOpen());

    // The cast gives the null the same pointer type as a real quest, so the panel receives its
    // usual kind of argument. It has to report the error and not stay open.
    UIManager::Open("PopupQuest", {static_cast<const QuestDataRow*>(nullptr), false});
    EXPECT_TRUE(TakeError("without a quest"));
    EXPECT_FALSE(IsOpen());
}

TEST_F(PopupQuestTest, TheSecondQuestTeachesAtEachOfItsSteps) {
    for (const int group : {1, 2, 3}) {
        FTUEDataRow& step = EditRow<FTUEDataRow>(ToText(group));
        step.group = group;
        step.isHighlightUI = true;
        step.highlightObj = "PanelMapPlay";
    }
    // Closes the open lesson and records its group as seen, as if the player had gone through it,
    // so that the next one can start. It returns false if no lesson is open.
    const auto tookLesson = [this](int group) {
        if (!UIManager::IsOpened("PopupFTUE")) return false;
        UIManager::Close("PopupFTUE");
        Info().SawFTUEs.push_back(group);
        Step();
        return true;
    };
    Require(AddQuest("2", QuestType::Guide), QuestConditionType::GoldCountOver, "0");
    Quests().OnQuestReady(false);
    Open("2");
    EXPECT_FALSE(UIManager::IsOpened("PopupFTUE"));
    Tap();
    EXPECT_TRUE(tookLesson(1));
    // The condition is gold over 0, so one piece fulfils it. The second lesson is then expected
    // once the alert has been closed.
    Info().AddResource(ResourceType::Gold, 1);
    UIManager::Open("PopupCommon", {"Alert", "A pile", "Okay"});
    Wait(0.5f);
    Tap("Okay");
    EXPECT_TRUE(tookLesson(2));
    Open("2");
    EXPECT_TRUE(tookLesson(3));
}

TEST_F(PopupQuestTest, TheLaterGuideQuestsStartTheirLessons) {
    // The quest, whether its condition is met, the presses on its dialog, and the group and step that follow.
    const std::tuple<std::string, bool, int, std::string> cases[] = {
        {"3", false, 1, "4/0"}, {"4", false, 0, "5/0"}, {"5", false, 2, "6/1"},  {"6", false, 1, "7/0"},
        {"7", true, 1, "8/0"},  {"8", false, 1, "9/0"}, {"10", true, 1, "10/0"}, {"11", true, 1, "11/0"},
    };
    for (int row = 0; row < 24; ++row) {
        FTUEDataRow& step = EditRow<FTUEDataRow>(ToText(row));
        // Gives groups 0 to 11 two steps each: row 13 becomes group 6, step 1, which is the "6/1"
        // that quest 5 has to reach.
        step.group = row / 2;
        step.index = row % 2;
        step.isHighlightUI = true;
        step.highlightObj = "PanelMapPlay";
    }
    for (const auto& [id, isMet, presses, lesson] : cases) {
        QuestDataRow& quest = AddQuest(id, QuestType::Guide);
        // More than 999 gold is out of reach here, while a quest left without a condition counts
        // as met.
        if (!isMet) Require(quest, QuestConditionType::GoldCountOver, "999");
        Quests().SetCurrentQuestId(id);
        Open(id);
        for (int press = 0; press < presses; ++press) {
            // A press may close the dialog, so it is opened again before the next one. Quest 5,
            // with two presses, needs this.
            if (!IsOpen()) Open(id);
            Tap();
        }
        const auto step = UIManager::GetExistPanel<PopupFTUE>();
        // Writing "none" for a missing panel turns a lesson that never started into a plain
        // mismatch and avoids reading through null.
        EXPECT_EQ(step ? Format("{0}/{1}", step->ftueGroup(), step->ftueIndex()) : "none", lesson) << id;
        UIManager::Close("PopupFTUE");
        UIManager::Close("PopupQuest");
    }
}

TEST_F(PopupQuestTest, BadgesSayWhatAResultIs) {
    using enum QuestResultType;
    const std::tuple<QuestResultType, std::string, std::string, bool> cases[] = {
        {GoldPlus, "12000", "12.0K", false},     {GoldMinus, "300", "-300", false},
        {SentimentCountOver, "5", "> 5", false}, {OwnWitch, "", "Exists", false},
        {UnitMinus, "4", "-4", false},           {GetUnit, "unit_archer", "x1", true},
        {GetRandomUnitTier, "99", "x1", false},  {GetSpellCardRandom, "", "SpellCard", true},
        {GetPassiveRandom, "", "Skill", true},
    };
    QuestDataRow& quest = AddChoice("q", QuestType::Etc);
    for (const auto& [type, figure, caption, hasInfo] : cases) {
        // The one quest row is edited in place, so the panel is closed at the end of each turn and
        // opened anew to show the next result.
        quest.questAnswer_1Result_1Type = type;
        quest.questAnswer_1Result_1Figure = figure;
        Open("q");
        EXPECT_EQ(driver.TextOf("Result1"), caption);
        EXPECT_EQ(bool(driver.Find("Result1/Info")), hasInfo) << caption;
        if (hasInfo) {
            Tap("Result1/Info");
            // The information panel lies over the quest, so it is closed first.
            Tap("PopupSubInformation/Close");
        }
        UIManager::Close("PopupQuest");
    }
}

}  // namespace
}  // namespace hexfief
