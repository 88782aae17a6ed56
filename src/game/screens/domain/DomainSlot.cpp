/*
 * Shows what stands on one plot and opens the matching popup on a click. SetSlot stores the
 * object's id and picks the picture, and for tents the countdown event changes that picture later.
 * Both go through ShowOnly, which leaves at most one picture visible.
 */
#include "game/screens/domain/DomainSlot.h"

#include "game/framework/EventManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/MapPlayManager.h"
#include "game/tables/RowOf.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(DomainSlot);

void DomainSlot::Describe(Schema<DomainSlot>& schema) {
    schema.Field("Index", &DomainSlot::Index).Required();
    schema.Field("IsTent", &DomainSlot::IsTent);
    schema.Field("goEmpty", &DomainSlot::goEmpty).Required();
    // The tent pictures and the building image are optional, since a plot uses one kind or the
    // other.
    schema.Field("goTentIng1", &DomainSlot::goTentIng1);
    schema.Field("goTentIng2", &DomainSlot::goTentIng2);
    schema.Field("goTentComplete", &DomainSlot::goTentComplete);
    schema.Field("imgBuilding", &DomainSlot::imgBuilding);
    schema.Action("OnClickSlot", &DomainSlot::OnClickSlot);
}

void DomainSlot::SetSlot(std::string objId) {
    domainObjId = std::move(objId);
    if (domainObjId.empty()) return ShowOnly(goEmpty);
    if (IsTent) return ShowOnly(goTentComplete);
    ShowOnly(imgBuilding->Object());
    ORVAExtension::LoadImageAsync(imgBuilding, RowOf<DomainObjectDataRow>(domainObjId).domainPrefab);
}

void DomainSlot::ShowOnly(Ref<GameObject> picture) const {
    for (const auto& other : {goEmpty, goTentIng1, goTentIng2, goTentComplete}) {
        // Pictures that the scene leaves out are skipped.
        if (other) other->SetActive(other == picture);
    }
    // Handled apart from the loop, because the field holds the image and not its object.
    if (imgBuilding) imgBuilding->Object().SetActive(picture == &imgBuilding->Object());
}

void DomainSlot::OnEnable() { EventManager::AddEventListener(this, &DomainSlot::OnGameEvent); }

void DomainSlot::OnDisable() { EventManager::RemoveEventListener(this, &DomainSlot::OnGameEvent); }

void DomainSlot::OnGameEvent(GameEvent gameEvent, const Values& values) {
    // The event's kind is tested first, as the values of other events may have other types. The
    // index then picks out the one tent that is meant.
    if (gameEvent != GameEvent::ProducingGacha || !IsTent || values[0].As<int>() != Index) return;
    const float period = MapPlayManager::TentPeriod(Index);
    const float timeLeft = values[1].As<float>();
    // With a period of 100, 60 left shows the first picture, 30 the second and 10 the complete
    // one, which thus covers the last fifth of the countdown too.
    ShowOnly(timeLeft > period * 0.5f ? goTentIng1 : timeLeft > period * 0.2f ? goTentIng2 : goTentComplete);
}

void DomainSlot::OnClickSlot() {
    if (!domainObjId.empty()) {
        UIManager::Open("PopupDomainBuildingInfo", {domainObjId, Index, IsTent});
    } else if (!IsTent) {
        UIManager::Open("PopupDomainBuildingList", {Index});
    }
}

}  // namespace hexfief
