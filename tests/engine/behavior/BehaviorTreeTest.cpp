/*
 * Runs small behaviour trees in a test app, with tasks that write letters into the tree's variable
 * "Log". The resulting string shows which tasks ran at each tick, in what order, and when a
 * running task was ended. Each test plants one tree from YAML, steps some frames and compares the
 * string.
 */
#include "engine/behavior/BehaviorTree.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

/// Writes its text into the variable "Log" at each tick, and a full stop when it ends after running.
struct TestSay final : BehaviorTask {
    static void Describe(Schema<TestSay>& schema) {
        schema.Field("text", &TestSay::text);
        schema.Field("answer", &TestSay::answer);
        schema.Field("runs", &TestSay::runs);
    }
    // Refills the countdown at each start, so a task that begins again runs its full length.
    void OnStart() override { left = runs; }
    TaskStatus OnUpdate() override {
        *log += *text;
        // Thrown after the text is written, so the log shows the "!" of a tick that failed.
        if (*text == "!") throw std::runtime_error("a broken task");
        // The test comes before the decrement: with runs = 2 the task answers Running twice and
        // gives its answer at the third tick, writing its text three times.
        return left-- > 0 ? TaskStatus::Running : answer;
    }
    // A task that never runs on leaves no full stop, which keeps the logs of instant tasks to
    // their letters.
    void OnEnd() override { *log += runs > 0 ? "." : ""; }

    Shared<std::string> log{this, "Log"};
    Shared<std::string> text{this};
    TaskStatus answer = TaskStatus::Success;
    int runs = 0;
    int left = 0;
};
HEXFIEF_TASK(TestSay);

class BehaviorTreeTest : public AppTest {
protected:
    Ref<BehaviorTree> Plant(const std::string& root) {
        AddContent("type: Behavior\naddress: TestTree\nroot: " + root);
        return Spawn("{name: Unit, components: {BehaviorTree: {behavior: TestTree}}}")->Get<BehaviorTree>();
    }
    static std::string LogOf(Ref<BehaviorTree> tree) { return tree->Variable<std::string>("Log"); }
};

TEST_F(BehaviorTreeTest, SelectsAnewAtEveryTickWithItsOwnVariables) {
    // At each tick "a" succeeds, the inverted empty task fails, and so "x" is never reached. The
    // Selector moves on to the word, whose failure the Succeeder turns into success, so "y" is not
    // reached either. Two ticks give "abab".
    const auto tree = Plant(R"(
  Selector:
    - Sequence: [{TestSay: {text: a}}, {Inverter: TestSay}, {TestSay: {text: x}}]
    - Succeeder: {TestSay: {text: {var: Word}, answer: Failure}}
    - TestSay: {text: y}
)");
    // Copied before either word is set, so the differing logs show that the two trees do not share
    // variables.
    const auto twin = Instantiate(tree);
    tree->SetVariable("Word", std::string("b"));
    twin->SetVariable("Word", std::string("c"));
    Step(2);
    EXPECT_EQ(LogOf(tree), "abab");
    EXPECT_EQ(LogOf(twin), "acac");
    // "Word" holds a string, so setting a number is refused.
    EXPECT_THROW(tree->SetVariable("Word", 3), std::logic_error);
}

TEST_F(BehaviorTreeTest, ResumesARunningTaskAndEndsItWhenDisabled) {
    const auto tree = Plant("{Sequence: [{TestSay: {text: a}}, {TestSay: {text: b, runs: 2}}]}");
    // Ticks 1 to 3 write "ab", "b" and "b.", as the running task is resumed without repeating "a".
    // Tick 4 starts over with "ab", disabling adds ".", and the tick after enabling writes "ab"
    // again.
    Step(4);
    tree->SetEnabled(false);
    Step(2);
    tree->SetEnabled(true);
    Step();
    EXPECT_EQ(LogOf(tree), "abbb.ab.ab");
}

TEST_F(BehaviorTreeTest, StartsFromTheTopAfterATaskThrows) {
    const auto tree = Plant("{Sequence: [{TestSay: {text: a}}, {TestSay: {text: '!'}}]}");
    // Both ticks write "a!", so the second one began at the top and not at the task that threw.
    Step(2);
    EXPECT_TRUE(TakeError("a broken task"));
    EXPECT_EQ(LogOf(tree), "a!a!");
}

TEST_F(BehaviorTreeTest, TheBakeRefusesUnknownTasksAndFields) {
    EXPECT_THROW(Plant("{Sequence: [Dance]}"), ContentError);
    EXPECT_THROW(Plant("{TestSay: {loudly: true}}"), ContentError);
}

}  // namespace
}  // namespace hexfief
