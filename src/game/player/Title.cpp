/*
 * Runs the title screen up to the point where the stage load takes over. One component opens the
 * panel and, once sound is available, starts the music; the panel then starts the load from its
 * own start-up code. The load runs on `GamePlayManager` and reports each step back to the panel,
 * which turns it into a line of text. A flag shared by the button handler and the start-up code
 * keeps the load from being started twice.
 */
#include "engine/animation/Tween.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/SoundManager.h"
#include "game/player/GameManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {

/// The title scene: opens its panel and starts the music.
class Title final : public Component {
    void OnStart() override {
        AnalyticsManager::LogInflow(Inflow::Tutorial, Inflow::End, Inflow::DtlEnterLobby);
        UIManager::Open("PanelTitle");
        Run(StartMusic());
    }

    Sequence StartMusic() {
        // `Inst()` is dereferenced on the next line, so the sequence first waits until there is a
        // sound manager.
        co_await Until(&SoundManager::Exists);
        SoundManager::Inst()->StartPlaylist("bgm_field", 1);
    }
};
HEXFIEF_COMPONENT(Title);

/// Covers the first stage load, which it starts without waiting for a tap.
class PanelTitle final : public NPanel {
public:
    static void Describe(Schema<PanelTitle>& schema) {
        schema.Base<NPanel>();
        schema.Field("txtVersion", &PanelTitle::txtVersion).Required();
        schema.Field("txtTapToStart", &PanelTitle::txtTapToStart).Required();
        schema.Field("btnTapToStart", &PanelTitle::btnTapToStart).Required();
        schema.Field("slider", &PanelTitle::slider).Required();
    }

private:
    void OnStart() override {
        txtVersion->SetText("v" + App::Version());
        btnTapToStart->clicked.Connect(this, &PanelTitle::OnClick_TapToStart);
        txtTapToStart->SetText(TD::LanguageString("title_tap_to_start"));
        // Calling the button's handler directly is what starts the load at once; a later tap finds
        // the flag set and does nothing.
        OnClick_TapToStart();
    }

    void OnClick_TapToStart() {
        // `std::exchange` sets the flag and returns its old value: the first call gets false and
        // goes on, a later one gets true and leaves.
        if (std::exchange(isClick_TapToStart, true)) return;
        AnalyticsManager::LogTutorialStart(Inflow::DtlTapToStart);
        // The bar only reassures: it knows nothing of the load.
        TweenValue(*slider, slider->GetValue(), 1.0f, 60, [bar = slider](float value) { bar->SetValue(value); })
            .SetEase(Ease::OutCubic)
            .Unscaled();
        GamePlayManager::Inst()->sceneState = SceneStateType::Map;
        EnterLobby();
    }

    void EnterLobby() {
        // The load belongs to another object than this panel, so the callback that captures `this`
        // is tied to the panel's life.
        const auto report = WhileAlive(this, [this](GameManager::LoadStep step) { ShowStep(step); });
        GamePlayManager::Inst()->Run(GameManager::LoadStage(PlayInfo::Inst()->Stage(), report));
    }

    void ShowStep(GameManager::LoadStep step) {
        static constexpr std::array kTexts{"title_tap_to_start", "title_load_map_scene", "title_load_tilemap",
                                           "title_load_combat_scene", "title_load_fake_summon_lord"};
        // The step is used as an index, so the texts must stay in the order of `LoadStep`: value 0
        // shows the first text, value 4 the last, and `at` throws beyond that.
        txtTapToStart->SetText(TD::LanguageString(kTexts.at(size_t(step))));
        if (step == GameManager::LoadStep::LoadComplete) {
            AnalyticsManager::LogInflow(Inflow::Tutorial, Inflow::End, Inflow::DtlTapToStart);
        }
    }

    Ref<Label> txtVersion;
    Ref<Label> txtTapToStart;
    Ref<Button> btnTapToStart;
    Ref<Slider> slider;
    bool isClick_TapToStart = false;
};
HEXFIEF_COMPONENT(PanelTitle);

}  // namespace hexfief
