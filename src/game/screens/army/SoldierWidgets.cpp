/*
 * Fills the small soldier widget from a unit's table row, choosing the portrait by side; the
 * second Show builds on the first and may then put the old grade text back.
 */
#include "game/screens/army/SoldierWidgets.h"

#include "game/framework/ORVAExtension.h"

namespace hexfief {

HEXFIEF_COMPONENT(SoldierFace);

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

void SoldierFace::Show(const UnitDataRow& unit, int lastNumbered) {
    // Read before the other Show overwrites the label. With lastNumbered at 3, grades 0 and 4 get
    // this text back, while grade 3 keeps its grade string.
    const std::string templateText = txtGrade->Text();
    Show(unit);
    if (unit.grade < 1 || unit.grade > lastNumbered) txtGrade->SetText(templateText);
}

}  // namespace hexfief
