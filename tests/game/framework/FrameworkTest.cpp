/*
 * Checks the framework layer the game code calls into: singletons, events, saved data, text
 * formatting, asset loading, text animation and pooled effects. The tests build objects or
 * templates in a UI test app, trigger one helper, and advance frames to see what happens at once
 * and what happens later. Callback counters recur throughout, because much of the contract is that
 * a callback comes exactly once, or still comes after a failure. RestartApp() separates what was
 * written to storage from what merely lived in memory.
 */
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Storage.h"
#include "game/framework/FxTimelineDirector.h"
#include "game/framework/Initializer.h"
#include "game/framework/ORVAExtension.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/UIResourceGet.h"
#include "game/framework/extras/AddressableLoads.h"
#include "game/framework/extras/CoroutineExntensions.h"
#include "game/framework/extras/ResourceAtlases.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/FxManager.h"
#include "support/UiTest.h"

namespace hexfief {
namespace {

using namespace ORVAExtension;
using CoroutineExntensions::RunCoroutine;
using testing::ElementsAre;
using FrameworkTest = UiTest;

struct SceneManager : MonoSingleton<SceneManager> {};

TEST_F(FrameworkTest, ADuplicateManagerLeavesTheFirstRegistered) {
    // A scene must be loaded first, since loading it again below is what clears away the objects
    // created here.
    AddScene("name: Empty");
    Scenes::LoadNow("Empty");
    const auto first = GameObject::Create("First")->Add<SceneManager>();
    const auto second = GameObject::Create("Second")->Add<SceneManager>();
    Step();
    // The newcomer destroys itself within a frame and the registration stays with the first
    // instance.
    EXPECT_FALSE(second);
    EXPECT_EQ(SceneManager::Inst(), first);

    Scenes::LoadNow("Empty");
    // Reloading the scene takes the test's singleton with it, while the event manager survives the
    // change.
    EXPECT_FALSE(SceneManager::Exists());
    EXPECT_TRUE(EventManager::Exists());
}

// A listener that registers itself on construction, after its callback has been set. It has no
// code to unregister, so destroying one tests how the event manager copes with a listener that has
// gone.
struct Ear : Referable {
    explicit Ear(Action onEvent) : onEvent(std::move(onEvent)) { Listen(); }
    void Listen() { EventManager::AddEventListener(this, &Ear::Hear); }
    void Hear(GameEvent, const Values&) { onEvent(); }

    Action onEvent;
};

TEST_F(FrameworkTest, ABroadcastReachesThoseWhoListenedWhenItBegan) {
    std::string heard;
    const auto broadcast = [&] {
        EventManager::RequestEvent(GameEvent::HeroChanged);
        return std::exchange(heard, {});
    };
    Ear a([&] { heard += "a"; }), b([&] { heard += "b"; });
    auto c = std::make_unique<Ear>([&] { heard += "c"; });
    // Listening again does not add a second entry but moves the listener to the end, which turns
    // the order from "abc" into "bca".
    a.Listen();
    EXPECT_EQ(broadcast(), "bca");

    std::unique_ptr<Ear> d;
    // In the middle of a broadcast, b removes one listener, destroys another and adds a third. The
    // removed a still hears this round, the destroyed c must not be called, and d has to wait for
    // the next round.
    b.onEvent = [&] {
        EventManager::RemoveEventListener(&a, &Ear::Hear);
        c.reset();
        // Without this guard the second broadcast would replace d by a new listener that joined
        // too late, and nothing would be heard.
        if (!d) d = std::make_unique<Ear>([&] { heard += "d"; });
    };
    EXPECT_EQ(broadcast(), "a");
    EXPECT_EQ(broadcast(), "d");

    b.onEvent = [] { throw std::runtime_error("broken"); };
    // The exception leaves the broadcast and d, queued after b, is not reached. The helper's
    // exchange is skipped as well, so heard is inspected directly.
    EXPECT_THROW(broadcast(), std::runtime_error);
    EXPECT_EQ(heard, "");
}

TEST_F(FrameworkTest, TheStoredLanguageHoldsOverTheDevices) {
    options.language = "ko";
    // The device language is an app option, so the app is restarted for it to count. Later only
    // the stored preference changes, and running the initializer again is enough to pick that up.
    RestartApp();
    Initializer::InitializeBeforeSceneLoad();
    EXPECT_TRUE(VrbDataUtil::IsKor());
    Global<Storage>().Prefs().Set("ORVA_GameLanguage", "fr");
    Initializer::InitializeBeforeSceneLoad();
    EXPECT_FALSE(VrbDataUtil::IsKor());
}

TEST_F(FrameworkTest, TheSaveDecryptsWithOpensslAlone) {
    // With nothing saved yet, the fallback of 7 comes back. After the restart the same fallback is
    // passed, so reading 12.5 proves that the value came from disk.
    EXPECT_EQ(Load("stamina", 7.0f), 7.0f);
    Save("stamina", 12.5f);
    RestartApp();
    EXPECT_EQ(Load("stamina", 7.0f), 12.5f);

    // Pins the file layout using external tools. The first 16 bytes serve both as the cipher's
    // initialization vector and as the salt for the key, derived by PBKDF2 with SHA-1 and 100
    // rounds; the rest, from byte 17 on, is AES-128-CBC data holding JSON. Changing any of these
    // breaks existing saves. The pipeline's exit status is that of grep, so zero means the text
    // was found.
    const std::string script =
        fmt::format(R"(cd '{0}' && iv=$(head -c 16 {1} | od -An -tx1 | tr -d ' \n') &&
        key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:{2} -kdfopt hexsalt:$iv -kdfopt iter:100 PBKDF2 |
              tr -d ':\n') &&
        tail -c +17 {1} | openssl enc -d -aes-128-cbc -K $key -iv $iv | grep -qF '"stamina":12.5')",
                    options.dataDir.string(), SaveStore::kFileName, Assets::Setting("savePassword").get<std::string>());
    EXPECT_EQ(std::system(script.c_str()), 0);
}

TEST_F(FrameworkTest, TextsAndIconAddresses) {
    using AddressableResource::GetIconAddress;
    // Edge cases worth noting: 1500 rounds up to "2K" unless a decimal is requested, 25 hours wrap
    // around to "01:00:00", and a tier of 11 gives an empty text. An icon name without one of the
    // known prefixes also resolves to nothing.
    const std::pair<std::string, const char*> cases[] = {
        {ToStringK(999), "999"},
        {ToStringK(1500), "2K"},
        {ToStringK(1500, true), "1.5K"},
        {ToStringK(1234567), "1,235K"},
        {ToTimeString(3725), "01:02:05"},
        {ToTimeString(25 * 3600), "01:00:00"},
        {TierToString(4), "IV"},
        {TierToString(11), ""},
        {GetIconAddress("GetSwordManTier2"), "portrait_blue_warrior_sword_2"},
        {GetIconAddress("GetUnitAxeTier3"), "portrait_blue_warrior_sword_1"},
        {GetIconAddress("AppearNeutGold"), "icon_gold"},
        {GetIconAddress("SwordMan"), ""},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    using Entry = std::pair<std::string, int>;
    // Amounts are the first list minus the second: a gives 5 - 3 = 2, and c, missing from the
    // first, gives -1. The equal d is left out. Entries of the second list come first, then those
    // found only in the first.
    EXPECT_THAT(GetDifference({{"a", 5}, {"b", 2}, {"d", 1}}, {{"a", 3}, {"c", 1}, {"d", 1}}),
                ElementsAre(Entry{"a", 2}, Entry{"c", -1}, Entry{"b", 2}));
}

TEST_F(FrameworkTest, AFailedLoadIsLoggedAndStillCallsBack) {
    const auto image = GameObject::Create("Picture")->Add<Image>();
    for (const auto type : EnumValues<HeroSkillType>()) SetSkillIcon(image, type);
    int calls = 0;
    // The weight of 100 makes a callback for the empty address stand out: the final total of 4
    // shows that it does not come, while the unknown address does call back.
    LoadImageAsync(image, "", [&] { calls += 100; });
    LoadImageAsync(image, "nowhere", [&] { ++calls; });
    EXPECT_TRUE(TakeError("Not exist ASSET address"));
    // Failed loads leave the image with the sprite it got from the loop above.
    EXPECT_EQ(image->sprite.Address(), "img_type_cavalry");

    ResourceManager::LoadAsset<Sprite>("nowhere", image, [&](auto sprite) { calls += !sprite; });
    // Here the address belongs to a manager prefab, and asking for a Label still ends in a
    // callback with an empty result.
    ResourceManager::LoadAsset<Label>("Manager/EventManager", image, [&](auto label) { calls += !label; });
    RunCoroutine(
        AddressableResource::InstantiatePrefabAsync<GameObject>("nowhere", [&](auto clone, auto) { calls += !clone; }));
    Step(2);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(TakeError("Key - nowhere"));
    EXPECT_TRUE(TakeError("Not exist Asset Address"));

    // A reference answers at once with what it holds; one that holds and names nothing fails like a missing asset.
    std::vector<bool> answers;
    for (const Asset<Sprite>& reference : {Asset<Sprite>(image->sprite.Shared()), Asset<Sprite>()}) {
        // Two empty pointers compare equal, so the extra bool is needed to tell the failed load
        // from the successful one. There is no Step() before the check, which requires both
        // answers to be immediate.
        RunCoroutine(AddressableResource::LoadAssetAsync<Sprite>(
            reference, [&](auto sprite) { answers.push_back(sprite == reference.Shared() && bool(sprite)); }));
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_TRUE(TakeError("Not exist ASSET address Failed: "));
}

TEST_F(FrameworkTest, AnAtlasLoadsOnceAndHidesTheImageMeanwhile) {
    RunCoroutine(ResourceAtlases::ResourcePreload());
    Step(2);
    const auto image = GameObject::Create("Picture")->Add<Image>();
    // The first use of an atlas has to load it, and the image stays disabled until the sprite is
    // there. The second sprite comes from the same atlas, so it appears without a frame passing.
    ResourceAtlases::Inst().LoadAtlas(image, "icons/icon_gold", {});
    EXPECT_FALSE(image->Enabled());
    Step(2);
    EXPECT_EQ(image->sprite->name, "icon_gold");
    ResourceAtlases::Inst().LoadAtlas(image, "icons/icon_wood", {});
    EXPECT_EQ(image->sprite->name, "icon_wood");
    EXPECT_TRUE(image->Enabled());
}

TEST_F(FrameworkTest, TheTypewriterRunsWhileTimeIsFrozenAndGivesWayToASetText) {
    Time::SetScale(0);
    const auto label = GameObject::Create("Words")->Add<Label>();
    bool done = false;
    // The duration counts the whole text, tags included: 11 characters at 0.1 s make 1.1 s. After
    // 33 frames, 0.55 s, half of the four visible letters show; after 69 frames, 1.15 s, the
    // animation is over.
    DoTextExtension_ViaLength(label, "<b>가나다라</b>", 0.1f).OnComplete([&] { done = true; });
    Step(33);
    EXPECT_EQ(label->visibleCharacters, 2);
    Step(36);
    EXPECT_TRUE(done);

    Tween typing = DoTextExtension(label, "Cut short");
    Step(5);
    // Killing the animation midway does not reveal the rest; setting a text does, by putting the
    // limit back to -1.
    typing.Kill();
    label->SetText("Whole");
    EXPECT_EQ(label->visibleCharacters, -1);

    DoTextExtension(label, "<b>word</b>", 1, 0, true, true);
    Step(30);
    // Half of the one second has passed, so two letters are real and the other two are random
    // capitals. The closing tag is not in the text yet.
    EXPECT_THAT(label->Text(), testing::MatchesRegex("<b>wo[A-Z][A-Z]"));
}

TEST_F(FrameworkTest, GainEffectsAreReusedAndOutliveTheirOwnersLoss) {
    Instantiate(LoadTemplate("Manager/FxManager"));
    // One effect will lose its owner and one will end normally, so the pool is tested with both
    // kinds of return.
    const auto doomed = GameObject::Create("Doomed"), first = GameObject::Create("A"), second = GameObject::Create("B");
    FxManager::Inst()->PlayFxGold(doomed, {}, 1, 0);
    FxManager::Inst()->PlayFxGold(first, {}, 0, 1.5f);
    const auto fx = first->Child(0);
    EXPECT_EQ(fx->GetInChildren<Label>()->Text(), "+0");
    EXPECT_EQ(fx->LocalPosition().y, 1.5f);
    Destroy(doomed);
    Wait(2.1f);
    EXPECT_FALSE(fx->ActiveSelf());
    // The new gain takes over the very object that played under the first owner and moves it to
    // the second, instead of creating another.
    FxManager::Inst()->PlayFxGold(second, {}, 25, 0);
    EXPECT_EQ(fx->Parent(), second);
    EXPECT_EQ(fx->LocalScale().x, -1);
}

TEST_F(FrameworkTest, AScreenEffectCallsBackExactlyOnce) {
    AddContent(R"({name: Map_Victory, components: {Director: {timeline: {duration: 1}}, FxTimelineDirector: }})");
    AddContent("name: Map_Defeat");
    Instantiate(LoadTemplate("Manager/FxManager"));
    int calls = 0;
    FxManager::Inst()->PlayScreenFx(ScreenFxType::Map_Victory, [&] { ++calls; });
    const auto director = UIManager::FxCanvas()->GetInChildren<Director>();
    // Pausing and stopping could each be taken for the end of the timeline; together they may
    // produce one call, and the effect's object is gone a frame later.
    director->Pause();
    director->Stop();
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(director);

    // Neither effect has a timeline to wait for: one template lacks a director, the other value
    // has no asset. Both callbacks still arrive, but on a later frame, so the count stays at 1
    // right after the calls.
    FxManager::Inst()->PlayScreenFx(ScreenFxType::Map_Defeat, [&] { ++calls; });
    FxManager::Inst()->PlayScreenFx(ScreenFxType(99), [&] { ++calls; });
    EXPECT_TRUE(TakeError("Not exist ASSET address"));
    EXPECT_EQ(calls, 1);
    Step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(FrameworkTest, EachFingerGetsAPooledTouchEffect) {
    Instantiate(LoadTemplate("Manager/TouchEffectSpawner"));
    // The rounds use pointer ids 1 and 2, then 3 and 4. The wait lets the first pair of effects
    // finish, so new ids must reuse them and the child count stays at two. The second finger
    // presses at x = 200, which its effect must match.
    for (const int round : {0, 2}) {
        for (const int finger : {1, 2}) Global<Input>().FeedPointerDown(round + finger, {100 * finger, 50});
        Wait(2.1f);
        ASSERT_EQ(UIManager::FxCanvas()->ChildCount(), 2);
        EXPECT_NEAR(UIManager::FxCanvas()->Child(1)->Position().x, 200, 0.01);
    }
}

}  // namespace
}  // namespace hexfief
