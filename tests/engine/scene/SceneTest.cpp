/*
 * Checks how scene objects live and die: the order of component hooks, destruction that waits for
 * the end of a step, whole scene loads, sequences, cloning and the reading of templates. A Witness
 * component writes a line such as "A.create" into a global diary, and a test steps the app, takes
 * the diary and compares it. Taking the diary empties it, so a comparison covers just what
 * happened since the last take.
 */
#include "engine/core/Global.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A type of its own gives the diary its own Global slot, apart from any other vector of strings.
struct Diary : std::vector<std::string> {};

// The explicit template argument makes exchange treat the diary as its base vector, so the lines
// move out as a plain vector and an empty one stays behind.
std::vector<std::string> TakeDiary() { return std::exchange<std::vector<std::string>>(Global<Diary>(), {}); }

/// Writes each of its hooks into the diary.
class Witness final : public Component {
public:
    static void Describe(Schema<Witness>& schema) {
        schema.Field("peer", &Witness::peer);
        schema.Field("seen", &Witness::seen);
        schema.Field("onPoke", &Witness::onPoke);
        schema.Action("Count", &Witness::Count);
    }

    void Count(int amount) { count += amount; }
    // The wait sits in the loop's step expression, so the first count happens before the first
    // wait: a sequence just started has already counted 1.
    Sequence CountEachFrame() {
        for (;; co_await NextFrame()) ++count;
    }

    Ref<Witness> peer;
    std::vector<Ref<GameObject>> seen;
    Binding onPoke;
    // Set from code by the tests and not part of the schema; while it is empty, an update only
    // writes its line.
    Action onUpdate;
    int count = 0;

private:
    void Note(const std::string& hook) { Global<Diary>().push_back(Object().Name() + "." + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
};
HEXFIEF_COMPONENT(Witness);

class SceneTest : public AppTest {
protected:
    Ref<Witness> Make(const std::string& name) { return GameObject::Create(name)->Add<Witness>(); }
};

TEST_F(SceneTest, HooksRunInOrderAndWaitForActivation) {
    const auto root = Spawn(R"(
name: A
components: {Witness: }
children:
  - {name: B, components: {Witness: }}
  - {name: Off, active: false, components: {Witness: }})");
    // Creation runs through the whole tree, parent first, before anything is enabled. Off is
    // inactive and so gets no hook at all, not even create.
    EXPECT_THAT(TakeDiary(), ElementsAre("A.create", "B.create", "A.enable", "B.enable"));
    Step();
    // Start waits for the first step, and both starts come before either update.
    EXPECT_THAT(TakeDiary(), ElementsAre("A.start", "B.start", "A.update", "B.update"));

    root->SetActive(false);
    Step();
    root->SetActive(true);
    // The step taken while hidden adds no update, and showing the tree again enables it without a
    // second start.
    EXPECT_THAT(TakeDiary(), ElementsAre("A.disable", "B.disable", "A.enable", "B.enable"));

    Destroy(root);
    // Destroy only marks the object: the Ref stays valid until the next step has carried it out.
    EXPECT_TRUE(root);
    Step();
    EXPECT_FALSE(root);
    // What was never created is not destroyed either, so Off must leave no line.
    EXPECT_THAT(TakeDiary(), testing::AllOf(testing::IsSupersetOf({"A.disable", "A.destroy", "B.destroy"}),
                                            testing::Not(testing::Contains("Off.destroy"))));
}

TEST_F(SceneTest, AWholeLoadDestroysTheOldSceneFirstAndSparesKeptObjects) {
    AddScene("{name: First, children: [{name: Old, components: {Witness: }}, {name: Kept}]}");
    AddScene("{name: Second, children: [{name: New, components: {Witness: }}]}");
    Scenes::LoadNow("First");
    const auto kept = Scenes::FindPath("Kept");
    Scenes::KeepAcrossLoads(*kept);

    // With false as the last argument the load stops short of activation: after ten steps the new
    // scene is loaded while the old one still stands.
    const auto load = Scenes::Load("Second", SceneMode::Whole, false);
    Step(10);
    EXPECT_TRUE(load->loaded);
    EXPECT_TRUE(Scenes::IsLoaded("First"));

    TakeDiary();
    load->activate = true;
    ASSERT_TRUE(StepUntil([&] { return load->done; }));
    auto diary = TakeDiary();
    // How many updates get written depends on how many steps the load takes, so they are dropped
    // before the order is compared.
    std::erase_if(diary, [](const std::string& line) { return line.ends_with("update"); });
    EXPECT_THAT(diary, ElementsAre("Old.disable", "Old.destroy", "New.create", "New.enable", "New.start"));
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, DestroyingInsideACallbackIsSafe) {
    const auto first = Make("A"), second = Make("B");
    Signal<> signal;
    // The first callback destroys both owners, yet the second callback must still run within the
    // same Emit, because destruction waits for the end of the step.
    signal.Connect(first, [&] { Destroy(first->Object()), Destroy(second->Object()); });
    signal.Connect(second, [&] { second->Count(1); });
    first->onUpdate = [&] {
        signal.Emit();
        EXPECT_EQ(second->count, 1);
    };
    Step();

    EXPECT_FALSE(first || second);
    EXPECT_NO_THROW(signal.Emit());
    // With a new Witness alive, the stale Ref must still throw and not reach the newcomer.
    Make("Successor");
    EXPECT_THROW(second->Count(1), std::exception);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnHook) {
    const auto first = Make("A"), second = Make("B");
    first->onUpdate = [] { throw std::runtime_error("stumbled"); };
    second->onUpdate = [&] { second->Count(1); };
    Step(2);
    // B counts in both frames, 1 + 1 = 2, although A's update throws.
    EXPECT_EQ(second->count, 2);
    EXPECT_TRUE(TakeError("stumbled"));
}

TEST_F(SceneTest, ASequenceFollowsItsOwner) {
    // Counts after 1 at the start, then two steps each shown, hidden and shown again. Stop: 3, 3,
    // 3. Pause: 3, 3, 5. Continue: 3, 5, 7.
    const std::pair<WhenHidden, int> countsAfterHiding[] = {
        {WhenHidden::Stop, 3}, {WhenHidden::Pause, 5}, {WhenHidden::Continue, 7}};
    for (const auto& [whenHidden, expected] : countsAfterHiding) {
        const auto owner = Make("Owner"), counter = Make("Counter");
        // The sequence counts on one object but is owned by another, so hiding the owner affects
        // the sequence and leaves the counter itself active.
        const auto sequence = owner->Run(counter->CountEachFrame(), whenHidden);
        EXPECT_EQ(counter->count, 1);
        for (const bool active : {true, false, true}) {
            owner->Object().SetActive(active);
            Step(2);
        }
        EXPECT_EQ(counter->count, expected);

        Destroy(owner->Object());
        Step();
        EXPECT_FALSE(sequence);
    }
}

TEST_F(SceneTest, FrozenTimeHoldsOnlyScaledWaits) {
    // Both parameters are taken by value because the sequence outlives the call that starts it,
    // and a reference to a temporary would dangle across the wait.
    const auto note = [](hexfief::Wait wait, std::string line) -> Sequence {
        co_await wait;
        Global<Diary>().push_back(line);
    };
    const auto owner = Make("Owner");
    // Disabling the component keeps its update lines out of the diary, while sequences run on it
    // still go on.
    owner->SetEnabled(false);
    TakeDiary();
    Time::SetScale(0);
    owner->Run(note(Seconds(0.1f), "scaled"));
    owner->Run(note(UnscaledSeconds(0.1f), "unscaled"));
    owner->Run(note(Frames(2), "frames"));
    Step(30);
    EXPECT_THAT(TakeDiary(), ElementsAre("frames", "unscaled"));
    Time::SetScale(1);
    Step(30);
    EXPECT_THAT(TakeDiary(), ElementsAre("scaled"));
}

TEST_F(SceneTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    const auto outsider = Make("Outsider");
    const auto original = Spawn(R"yaml(
name: A
components: {Witness: {peer: B, seen: [B, .], onPoke: "B:Count(5)"}}
children: [{name: B, components: {Witness: }}])yaml")
                              ->Get<Witness>();
    // The outsider lies outside the tree that is cloned, so the clone must keep this very
    // reference, while peer, seen and onPoke must turn to the clone's own parts.
    original->peer->peer = outsider;

    const auto clone = Instantiate(original);
    clone->onPoke();
    EXPECT_EQ(clone->peer, clone->Object().Find("B")->Get<Witness>());
    EXPECT_THAT(clone->seen, ElementsAre(clone->Object().Find("B"), Ref<GameObject>(clone->Object())));
    EXPECT_EQ(clone->peer->peer, outsider);
    EXPECT_EQ(clone->peer->count, 5);
    EXPECT_EQ(original->peer->count, 0);
}

TEST_F(SceneTest, ATemplateReadAheadIsTheOneReadLater) {
    // A stage's map, the largest of the game's templates.
    const auto read = Assets::ReadData(Prefab::kKind, "Stage1");
    ASSERT_TRUE(read);
    ReadTemplateAhead("Stage1");
    EXPECT_EQ(Assets::ReadData(Prefab::kKind, "Stage1"), read);
    EXPECT_EQ(LoadTemplate("Stage1")->Name(), read->at("name").get<std::string>());

    // What stands in for it meanwhile is what is read.
    Assets::ReadAhead(Prefab::kKind, "Stage2");
    // The content arrives after the read-ahead was requested, so the childless template is found
    // only if the earlier reading is not handed out.
    AddContent("name: Stage2\n");
    EXPECT_EQ(LoadTemplate("Stage2")->Children().size(), 0u);
    Assets::ReadAhead(Prefab::kKind, "Missing");
    EXPECT_EQ(Assets::ReadData(Prefab::kKind, "Missing"), std::nullopt);
}

TEST_F(SceneTest, FaultyContentIsRefusedWithItsLine) {
    // The faulty component is put on the third line of the text, which is why the message must
    // contain ":3" besides the offending word.
    const std::pair<const char*, const char*> faults[] = {
        {"Witnes: ", "Witnes"},
        {"Witness: {pear: .}", "pear"},
        {"Witness: {peer: Nobody}", "Nobody"},
        {"Witness: {onPoke: Dance}", "Dance"},
    };
    for (const auto& [component, word] : faults) {
        EXPECT_THAT(
            [&] { Spawn(std::string("name: A\ncomponents:\n  ") + component); },
            testing::ThrowsMessage<std::exception>(testing::AllOf(testing::HasSubstr(word), testing::HasSubstr(":3"))));
    }
    // The text is refused before a component is created, so not even a create line is written.
    EXPECT_THAT(TakeDiary(), IsEmpty());
}

}  // namespace
}  // namespace hexfief
