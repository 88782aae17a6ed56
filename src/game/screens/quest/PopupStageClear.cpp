#include "engine/ui/Label.h"
#include "game/framework/ORVAExtension.h"
#include "game/quest/QuestManager.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// The banner at the end of a stage. Value: the number of the stage reached. It covers the load of the next map, which
/// closes it; after the last stage it closes itself.
class PopupStageClear final : public NPanel {
public:
    static void Describe(Schema<PopupStageClear>& schema) {
        schema.Base<NPanel>();
        schema.Field("txtTitle", &PopupStageClear::txtTitle).Required();
        schema.Field("txtTitleGlow", &PopupStageClear::txtTitleGlow).Required();
        schema.Field("txtComment", &PopupStageClear::txtComment).Required();
        schema.Field("txtLoading", &PopupStageClear::txtLoading).Required();
        schema.Field("goTimeline", &PopupStageClear::goTimeline).Required();
        schema.Field("goLoading", &PopupStageClear::goLoading).Required();
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        const bool isEnding = values[0].As<int>() == QuestManager::kEndingStage;
        txtTitle->SetText(isEnding ? "ALL CLEAR" : "STAGE CLEAR");
        txtTitleGlow->SetText(txtTitle->Text());
        txtComment->SetText(isEnding ? "Thank You for playing!" : "Please wait briefly while loading NextStage");
        After(QuestManager::kBannerSeconds, [this, isEnding] { isEnding ? OnClickClose() : ShowLoadingTxt(); });
    }

private:
    void ShowLoadingTxt() {
        goTimeline->SetActive(false);
        goLoading->SetActive(true);
        ORVAExtension::DoTextExtension_Yoyo(txtLoading, "Now Loading...", 2, 0.5f);
    }

    Ref<Label> txtTitle, txtTitleGlow, txtComment, txtLoading;
    Ref<GameObject> goTimeline, goLoading;
};

HEXFIEF_COMPONENT(PopupStageClear);

}  // namespace hexfief
