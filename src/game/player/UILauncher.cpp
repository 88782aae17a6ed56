/*
 * Boots the game in a fixed order, showing the current stage in a log label. The early
 * initialization runs on creation; the rest is a sequence that waits for the initializer, then for
 * the game manager, before it opens the local tables and loads the title scene.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/Initializer.h"
#include "game/player/GameManager.h"
#include "game/tables/LocalDb.h"

namespace hexfief {

/// The first scene: has the managers made, loads the tables and goes on to the title.
class UILauncher final : public Component {
public:
    static void Describe(Schema<UILauncher>& schema) {
        schema.Field("txtLog", &UILauncher::txtLog).Required();
        schema.Field("pnlLauncher", &UILauncher::pnlLauncher).Required();
    }

private:
    void OnCreate() override {
        txtLog->SetText("Initialize(AW)");
        Initializer::InitializeBeforeSceneLoad();
        pnlLauncher->SetActive(false);
    }

    void OnStart() override { Run(Launch()); }

    Sequence Launch() {
        txtLog->SetText("Initialize(ST)");
        Initializer::InitializeAfterSceneLoad();
        co_await NextFrame();

        txtLog->SetText("Initialize(Init)");
        co_await Until(&Initializer::IsInitialized);
        co_await NextFrame();

        txtLog->SetText("Initialize(Mgr)");
        // `Exists` is tested first because `Inst()` is dereferenced right after it; the tables are
        // not touched until both tests pass.
        co_await Until([] { return GameManager::Exists() && GameManager::Inst()->IsInitialized(); });

        AnalyticsManager::LogInflow(Inflow::GameInit, Inflow::Start, Inflow::DtlInitLocalDB);
        txtLog->SetText("Initialize(DB)");
        LocalDb::Init();
        AnalyticsManager::LogInflow(Inflow::GameInit, Inflow::End, Inflow::DtlInitLocalDB);
        AnalyticsManager::LogTutorialStart(Inflow::DtlEnterLobby);
        co_await GotoTitle();
    }

    Sequence GotoTitle() {
        txtLog->SetText("Loading(Title)");
        const auto title = Scenes::Load("Title", SceneMode::Whole, false);
        // The lambda may capture `title` by reference, since the local lives in the suspended
        // sequence until the wait ends. Activation is requested only after loading has finished.
        co_await Until([&] { return title->loaded; });
        title->activate = true;
        txtLog->SetText("Done");
    }

    Ref<Label> txtLog;
    Ref<GameObject> pnlLauncher;
};
HEXFIEF_COMPONENT(UILauncher);

}  // namespace hexfief
