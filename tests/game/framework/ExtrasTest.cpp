/*
 * Exercises small helpers against a test app: countdown labels, clock rounding, debug shapes,
 * lookup of types by name, asset loading and local notifications. Most tests start some work and
 * then call Step() or Wait(), because loads, coroutines and destruction need frames to finish.
 * Callbacks write into local counters and vectors, so the checks cover how often and in which
 * order answers arrive as well as their values. Errors that a test provokes are claimed through
 * TakeError().
 */
#include "engine/app/Notifications.h"
#include "game/framework/extras/AssemblyCache.h"
#include "game/framework/extras/GizmosDrawTool.h"
#include "game/framework/extras/LocalNotification.h"
#include "game/framework/extras/NRemainTime.h"
#include "game/framework/extras/ResourceAtlases.h"
#include "game/framework/extras/TimeUtil.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using ExtrasTest = AppTest;

TEST_F(ExtrasTest, ACountdownIsBuiltFromItsPiecesAndFinishesOnce) {
    using NRemainTimeExtensions::ToSetter;
    const auto label = GameObject::Create("Clock")->Add<Label>();
    // 26 hours is one day and two hours, so the day condition yields "01 Days" and leaves 02:03:04
    // for the clock part.
    const auto moment = Calendar::Now() + 26h + 3min + 4s;
    ToSetter(label, moment).AppendDayCondition().ShowConlonStyle().AppendPrefix("> ").Build();
    EXPECT_EQ(label->Text(), "> 01 Days 02:03:04");

    int finished = 0;
    // A second setter on the same label takes over its text. With the same moment, "dd" gives 02
    // where the day condition gave 01.
    ToSetter(label, moment).SetOnFinished([&](NRemainTime&) { ++finished; }).ShowFormat("dd HH-mm").Build();
    EXPECT_EQ(label->Text(), "02 02-03");

    // The countdown must reach its end even though game time stands still.
    Time::SetScale(0);
    // This chain sets no finish callback and does not call Build(), yet it takes effect, and the
    // callback given to the previous setter still fires. One second remains, so the 24-hour
    // condition is false and no day part appears. Waiting two seconds also shows that passing the
    // moment counts once.
    ToSetter(label, Calendar::Now() + 1s)
        .AppendDayCondition([](auto remain) { return remain > 24h; })
        .ShowConlonStyle();
    Wait(2);
    EXPECT_EQ(label->Text(), "00:00:00");
    EXPECT_EQ(finished, 1);

    // Taken off before its moment, it may still be told to finish.
    ToSetter(label, Calendar::Now() + 1h).SetOnFinished([&](NRemainTime&) { finished += 10; }).ShowConlonStyle();
    // The true argument asks for the finish callback despite the hour still to go. The total
    // becomes 1 + 10 = 11, which also proves that the newer callback replaced the counting one;
    // with both it would be 12.
    NRemainTimeExtensions::RemoveSetter(label, true);
    Step();
    EXPECT_EQ(finished, 11);
    EXPECT_FALSE(label->Get<NRemainTime>());
    // With the countdown gone there is nothing left to finish, so neither a repeated removal nor
    // an empty label may raise the total again.
    NRemainTimeExtensions::RemoveSetter(label, true);
    NRemainTimeExtensions::RemoveSetter({}, true);
    EXPECT_EQ(finished, 11);
}

TEST_F(ExtrasTest, TimestampsAreCutToTheSecond) {
    // The clock stands at 1.999 s, and the result is 1000 ms: the fraction is dropped, not rounded
    // up to 2000.
    Calendar::Set(TimeUtil::ParseFromTimestamp(1) + 999ms);
    EXPECT_EQ(TimeUtil::UnixTimestampMilli(), 1000);
}

TEST_F(ExtrasTest, GizmosLastAFrameAndIgnoreNegativeOffsets) {
    GizmosDrawTool::DrawWireSphere(2, {1, 1, 1}, -5, 3);
    const auto circle = Scenes::FindFirst<LineRenderer>();
    // The offset of -5 has no effect, while 3 lifts the centre from y = 1 to y = 4. A radius of 2
    // then puts this point at x = 1 + 2 = 3. The points are local to the line's object, hence the
    // transform before comparing.
    EXPECT_NEAR(glm::distance(circle->Object().TransformPoint(circle->points[9]), Vec3(3, 4, 1)), 0, 1e-4f);
    Step();
    EXPECT_FALSE(circle);
}

// Describes its field through a schema, which is what lets GetMemberValue() find the field by its
// text name.
struct Crate {
    static void Describe(Schema<Crate>& schema) { schema.Field("weight", &Crate::weight); }
    int weight = 7;
};

TEST_F(ExtrasTest, TypesAreFoundByNameAndByModule) {
    using namespace AssemblyCache;
    // Both modules have an "Open" type, so the lookups below show which one wins. The reference to
    // Core is still used after More is registered and has to stay valid.
    const Assembly& core = Register("Core", {{"Open"}, {"Hidden", false}});
    const Assembly& more = Register("More", {{"Open"}, RegisteredType::Of<Crate>()});

    EXPECT_EQ(GetExportedType("Hidden"), nullptr);
    // Passing a type from More as the caller makes More's own "Open" win; without a caller the
    // lookup gives the one from Core, registered first.
    EXPECT_EQ(GetType(&more.types[1], "Open", true), &more.types[0]);
    EXPECT_EQ(GetType("Open"), &core.types[0]);
    // The module after the comma does not steer the search: "Open, More" still yields Core's type.
    // The optional flag admits types that are not exported.
    EXPECT_EQ(GetAQType("Open, More"), &core.types[0]);
    EXPECT_EQ(GetAQType("Hidden, More"), nullptr);
    EXPECT_EQ(GetAQType("Hidden, More", true), &core.types[1]);

    EXPECT_EQ(ExportedTypes(core).size(), 1u);
    // Asking on behalf of a caller also returns the hidden type and records the module under that
    // caller's name, which the next check reads back.
    EXPECT_EQ(ExportedTypesWithCaller(core, "Me").size(), 2u);
    EXPECT_THAT(AssembliesOfCaller("Me"), ElementsAre("Core"));

    Crate crate;
    EXPECT_EQ(GetMemberValue<int>(crate, "weight"), 7);
    // An unknown member gives the value type's default, here 0, and logs an error instead of
    // throwing.
    EXPECT_EQ(GetMemberValue<int>(crate, "height"), 0);
    EXPECT_TRUE(TakeError("not found member : height"));
}

TEST_F(ExtrasTest, AContainerSharesOneLoadAndAReleaseAnswersWithNothing) {
    AsyncOperationHandleContainer<Sprite> container;
    std::vector<bool> answers;
    const auto note = [&](Loaded<Sprite> sprite) { answers.push_back(bool(sprite)); };
    container.Load("icon_gold", note);
    // An empty address joins the load already under way, whereas a different address is refused
    // with an error. The refused request answers first, which is why false precedes the two true
    // answers.
    container.Load("", note);
    container.Load("icon_wood", note);
    EXPECT_TRUE(TakeError("icon_wood != icon_gold"));
    Step(2);
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false, true, true));

    // The sprite is already loaded, but this answer is still outstanding when Release() comes, so
    // it arrives as nothing.
    container.Load("", note);
    container.Release();
    Step(2);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(container.IsValid());
}

TEST_F(ExtrasTest, ALoadOutlivesTheSequenceThatBeganItAndCanBeHandedToASharedHolder) {
    const auto container = std::make_shared<AsyncOperationHandleContainer<Sprite>>();
    // Stopping the coroutine ends the waiting, not the load, so the container still settles within
    // two frames.
    CoroutineExntensions::RunCoroutine(container->LoadAsync("icon_gold")).Stop();
    Step(2);
    EXPECT_FALSE(container->IsLoadPending());

    ReferedSingletonAsset<Sprite> holder;
    holder.Address = "icon_gold";
    // The holder adopts the finished load. Because its address matches, the sprite is available
    // right after Load(), without a frame in between; changing the address makes the next Load()
    // fetch anew.
    holder.SetOperationHandle(container);
    holder.Load({});
    EXPECT_EQ(holder.GetAsset()->name, "icon_gold");
    holder.Address = "icon_wood";
    holder.Load({});
    Step(2);
    EXPECT_EQ(holder.GetAsset()->name, "icon_wood");
}

TEST(ResourceAtlasesTest, APathSplitsIntoAnAtlasAddressAndASpriteName) {
    // The last slash separates the sprite name, and a path without a slash uses one name for both.
    // An atlas part that starts with "Atlas/", or has "/Atlas/" further in, is kept as an address;
    // others get the folder and extension added. A leading slash does not count as such a prefix,
    // as the last row shows.
    for (const auto& [path, address, sprite] : std::vector<std::array<std::string, 3>>{
             {"icons/icon_gold", "Atlas/icons.spriteatlasv2", "icon_gold"},
             {"icon_gold", "Atlas/icon_gold.spriteatlasv2", "icon_gold"},
             {"Atlas/icons/icon_gold", "Atlas/icons", "icon_gold"},
             {"ui/Atlas/icons/icon_gold", "ui/Atlas/icons", "icon_gold"},
             {"/Atlas/icons/icon_gold", "Atlas//Atlas/icons.spriteatlasv2", "icon_gold"},
         }) {
        std::string spriteName;
        // The inner call fills spriteName as an output argument, so the name can be checked only
        // after this statement.
        EXPECT_EQ(ResourceAtlases::AtlasAddressOf(ResourceAtlases::SplitAtlasNameAndSpriteName(path, spriteName)),
                  address)
            << path;
        EXPECT_EQ(spriteName, sprite) << path;
    }
}

TEST_F(ExtrasTest, TextsLoadAsStringsOrAsBytes) {
    using namespace AddressableResource;
    using testing::Eq;
    Assets::Put(kTextKind, "Greeting", "Hail");
    Assets::Put(kTextKind, "Blank", "");
    std::vector<std::optional<std::string>> texts;
    const auto note = [&](std::optional<std::string> text) { texts.push_back(text); };
    for (const char* path : {"Greeting", "Blank", "Absent"}) {
        CoroutineExntensions::RunCoroutine(LoadTextStringAsync(path, true, note));
        CoroutineExntensions::RunCoroutine(LoadTextBytesAsync(path, false, note));
    }
    Step(2);
    // Answers come in the order the coroutines were started, string before bytes for each path.
    // The blank text shows the difference: as a string it is present but empty, as bytes it counts
    // as absent.
    EXPECT_THAT(texts, ElementsAre("Hail", "Hail", "", Eq(std::nullopt), Eq(std::nullopt), Eq(std::nullopt)));
    EXPECT_TRUE(TakeError("Not Exist Asset Address Succeeded: Absent"));
    EXPECT_EQ(LoadTextBytesWaitCompletion("Greeting"), "Hail");
}

TEST_F(ExtrasTest, TemplatesAndSpritesAreLoadedAheadAndReleased) {
    // The template is inactive, yet the instance made from it below must come out active and
    // enabled.
    AddContent("{name: Sign, active: false, components: {Label: }}");
    PreloadPrefab preload;
    preload.prefabRefer = Prefab("Sign");
    AsyncSceneObjectHandle handle;
    AtlasSpriteRefer refer;
    refer.atlasAsset = AddressableKeys::AtlasAddress("icons");
    refer.spriteName = "icon_gold";

    // Before its load the preload yields an empty object, while the atlas singleton throws.
    EXPECT_FALSE(preload.Instantiate({}));
    EXPECT_THROW(ResourceAtlases::Inst(), std::exception);
    preload.LoadAsync([] {});
    CoroutineExntensions::RunCoroutine(handle.LoadAndInstantiateAsync("Sign", {}, {}));
    CoroutineExntensions::RunCoroutine(refer.Load());
    Step(2);
    EXPECT_TRUE(preload.InstantiateComponent<Label>({})->IsActiveAndEnabled());
    EXPECT_EQ(refer.GetSprite()->name, "icon_gold");

    // A separate reference to the clone is needed to see, after Release() and one frame, that the
    // object itself is gone and not just the handle's link to it.
    const auto clone = handle.Instance;
    ASSERT_TRUE(handle.IsValidInstance());
    handle.Release();
    refer.Release();
    Step();
    EXPECT_FALSE(clone || refer.GetSprite());
}

TEST_F(ExtrasTest, APauseSchedulesTheTestNotificationAndAReturnCancelsIt) {
    Spawn("{name: Notifier, components: {LocalNotification: }}");
    Step(2);
    app->SetPaused(true);
    // This is a live reference to the schedule, so the same variable shows the entry disappear
    // when the app resumes. The record file keeps the title even after the cancellation.
    const auto& scheduled = Global<Notifications>().Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].id, 4);
    EXPECT_EQ(scheduled[0].time, Calendar::Now() + 10s);
    app->SetPaused(false);
    EXPECT_TRUE(scheduled.empty());
    EXPECT_THAT(*ReadFile(options.dataDir / "records.jsonl"), testing::HasSubstr("Test Title"));
}

}  // namespace
}  // namespace hexfief
