/*
 * Shows a domain object's name, description and picture, and for a tent also the time left. OnOpen
 * fills the panel and keeps the slot and the kind of object. ProducingGacha events for that slot
 * then move the gauge through SetTimeGauge.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/MapPlayManager.h"
#include "game/tables/TD.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// A built domain object, or a tent with its countdown. Opened with its id, its slot and whether it is a tent.
class PopupDomainBuildingInfo final : public NPanel {
public:
    static void Describe(Schema<PopupDomainBuildingInfo>& schema) {
        using Self = PopupDomainBuildingInfo;
        schema.Base<NPanel>();
        schema.Field("txtTitle", &Self::txtTitle).Required();
        schema.Field("imgObject", &Self::imgObject).Required();
        schema.Field("sliderTimeGauge", &Self::sliderTimeGauge).Required();
        schema.Field("txtTime", &Self::txtTime).Required();
        schema.Field("txtDesc", &Self::txtDesc).Required();
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        const auto id = values[0].As<std::string>();
        slotIndex = values[1].As<int>();
        isTent = values[2].As<bool>();
        sliderTimeGauge->Object().Parent()->SetActive(isTent);
        txtTitle->SetText(TD::LanguageString(id, LanguageSuffixType::Name));
        txtDesc->SetText(TD::LanguageString(id, LanguageSuffixType::Desc));
        ORVAExtension::LoadImageAsync(imgObject, LocalDb::GetData<DomainObjectDataRow>(id)->domainPortrait);
        // slotIndex has to be set by now, as SetTimeGauge takes the tent's period from it.
        if (isTent) SetTimeGauge(MapPlayManager::Inst()->FreeCommonGachaTimeLeft.at(slotIndex));
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        // Buildings and tents are kept in separate maps, so a building in slot 2 must not answer
        // to the countdown of tent 2.
        if (gameEvent == GameEvent::ProducingGacha && isTent && values[0].As<int>() == slotIndex) {
            SetTimeGauge(values[1].As<float>());
        }
    }

private:
    void SetTimeGauge(float timeLeft) {
        // The bounds run from the full period down to 0, so the gauge fills as time runs out: with
        // a period of 600 and 150 left it stands at 0.75.
        sliderTimeGauge->SetValue(InverseLerp(MapPlayManager::TentPeriod(slotIndex), 0, timeLeft));
        txtTime->SetText(ORVAExtension::ToTimeString(timeLeft));
    }

    Ref<Label> txtTitle, txtTime, txtDesc;
    Ref<Image> imgObject;
    Ref<Slider> sliderTimeGauge;
    int slotIndex = 0;
    bool isTent = false;
};
HEXFIEF_COMPONENT(PopupDomainBuildingInfo);

}  // namespace hexfief
