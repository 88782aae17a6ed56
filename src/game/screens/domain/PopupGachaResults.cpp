/*
 * Shows a drawn unit and offers another draw of the same grade. OnOpen fills the panel from the
 * unit's row and from PlayInfo, and ShowOffer prepares the button and keeps the draw's row in
 * gachaData. OnClickTryMore hands that row on through the StartGacha event, so the draw itself is
 * carried out by PopupDomain. Closing the panel raises EndGachaEffect.
 */
#include "engine/animation/Skeleton.h"
#include "engine/ui/Button.h"
#include "game/framework/EventManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/player/PlayInfo.h"
#include "game/quest/QuestManager.h"
#include "game/screens/domain/Draws.h"
#include "game/screens/units/UnitCard.h"
#include "game/ui/Dialogs.h"

namespace hexfief {

/// The drawn unit, and the offer of one more draw. Opened with its id, the grade, and the cut-scene's figure if it has
/// one.
class PopupGachaResults final : public NPanel {
public:
    static void Describe(Schema<PopupGachaResults>& schema) {
        using Self = PopupGachaResults;
        schema.Base<NPanel>();
        schema.Field("imgPortrait", &Self::imgPortrait).Required();
        schema.Field("figure", &Self::figure).Required();
        schema.Field("unitInfo", &Self::unitInfo).Required();
        schema.Field("txtUnitCount", &Self::txtUnitCount).Required();
        schema.Field("goNewIcon", &Self::goNewIcon).Required();
        schema.Field("btnTryMore", &Self::btnTryMore).Required();
        schema.Field("imgTryIcon", &Self::imgTryIcon).Required();
        schema.Field("goTryCost", &Self::goTryCost).Required();
        schema.Field("goTryFree", &Self::goTryFree).Required();
        schema.Field("txtTryCost", &Self::txtTryCost).Required();
        schema.Action("OnClickTryMore", &Self::OnClickTryMore);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        const CombatUnitDataRow& unit = *TD::CombatUnit(values[0].As<std::string>());
        ORVAExtension::LoadImageAsync(imgPortrait, unit.addressPortraitCg);
        ShowFigure(values[2].As<Ref<Skeleton>>(), unit.mapScale);
        txtUnitCount->SetText(Format("x{0}", PlayInfo::Inst()->GetReserveUnitCount(unit.id)));
        // The draw has already added the unit, so a total of 1 means it is the first of its kind;
        // one held before makes 2 and hides the mark.
        goNewIcon->SetActive(PlayInfo::Inst()->GetTotalUnitCount(unit.id) == 1);
        unitInfo->Show(unit, unit.addressDot);
        ShowOffer(values[1].As<GachaGrade>());
        Run(ShowTutorial());
    }

    void OnClose() override {
        EventManager::RequestEvent(GameEvent::EndGachaEffect);
        NPanel::OnClose();
    }

private:
    void ShowFigure(Ref<Skeleton> model, float mapScale) {
        figure->Object().SetActive(bool(model));
        if (!model) return;
        // The figure takes the data and the skin of the cut-scene's model, at half the unit's map
        // scale: 1.2 becomes 0.6.
        figure->Object().SetLocalScale(Vec3(mapScale * 0.5f));
        figure->SetData(model->data, model->skin);
        figure->PlayIdle();
    }

    void ShowOffer(GachaGrade grade) {
        // A null row means that no further draw of this grade can be offered, so the button is
        // hidden and the price is left unread.
        gachaData = Draws::Row(grade);
        btnTryMore->Object().SetActive(gachaData);
        if (!gachaData) return;
        const auto [resource, amount] = Draws::ShownPrice(*gachaData);
        const bool isFree = PlayInfo::Inst()->GetFreeGachaCount(grade) > 0;
        ORVAExtension::SetResourceIcon(imgTryIcon, resource);
        goTryCost->SetActive(!isFree);
        goTryFree->SetActive(isFree);
        txtTryCost->SetText(Format("-{0}", amount));
        // A ticket makes the price irrelevant. Without one, a price of 30 with 25 held disables
        // the button.
        btnTryMore->interactable = isFree || PlayInfo::Inst()->GetResource(resource) >= amount;
    }

    static Sequence ShowTutorial() {
        co_await NextFrame();
        if (QuestManager::Inst()->CurrentQuestId() == "6") UIManager::ShowFTUE(70);
    }

    void OnClickTryMore(bool ask) {
        // Checked before closing, so that a refusal leaves the results open.
        if (Draws::RefuseIfReserveFull()) return;
        OnClickClose();
        EventManager::RequestEvent(GameEvent::StartGacha, {gachaData, ask});
    }

    Ref<Image> imgPortrait, imgTryIcon;
    Ref<Skeleton> figure;
    Ref<UnitCard> unitInfo;
    Ref<Label> txtUnitCount, txtTryCost;
    Ref<GameObject> goNewIcon, goTryCost, goTryFree;
    Ref<Button> btnTryMore;
    const GachaDataRow* gachaData = nullptr;
};
HEXFIEF_COMPONENT(PopupGachaResults);

}  // namespace hexfief
