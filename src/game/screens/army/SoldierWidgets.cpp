#include "game/screens/army/SoldierWidgets.h"

#include "engine/core/Format.h"
#include "game/framework/ORVAExtension.h"

namespace hexfief {

HEXFIEF_COMPONENT(SoldierFace);
HEXFIEF_COMPONENT(CountStepper);

void SoldierFace::Describe(Schema<SoldierFace>& schema) {
    schema.Field("imgPortrait", &SoldierFace::imgPortrait).Required();
    schema.Field("imgType", &SoldierFace::imgType).Required();
    schema.Field("txtGrade", &SoldierFace::txtGrade).Required();
}

void SoldierFace::Show(const UnitDataRow& unit, FactionType side) {
    const bool isEnemy = side == FactionType::Enemy;
    ORVAExtension::LoadImageAsync(imgPortrait, isEnemy ? unit.addressPortraitEnemy : unit.addressPortraitPlayer);
    ORVAExtension::LoadImageAsync(imgType, unit.addressTypeIcon);
    txtGrade->SetText(ORVAExtension::GetUnitGradeString(&unit));
}

void CountStepper::Describe(Schema<CountStepper>& schema) {
    schema.Field("countSlider", &CountStepper::countSlider).Required();
    schema.Field("txtCount", &CountStepper::txtCount).Required();
    schema.Action("OnClickMinus", &CountStepper::OnClickMinus);
    schema.Action("OnClickPlus", &CountStepper::OnClickPlus);
    schema.Action("OnChange", &CountStepper::OnChange);
}

void CountStepper::Reset(int count, int maxCount) {
    // The bound comes first, or the old one would cut the count.
    countSlider->SetMaxValue(float(maxCount));
    countSlider->SetValueWithoutNotify(float(count));
    OnChange();
}

void CountStepper::OnChange() {
    txtCount->SetText(ToText(Count()));
    changed.Emit();
}

}  // namespace hexfief
