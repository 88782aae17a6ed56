#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/tables/Rows.h"

namespace hexfief {

/// A kind of soldier at a glance: its portrait, its class and its grade.
class SoldierFace final : public Component {
public:
    static void Describe(Schema<SoldierFace>& schema);

    void Show(const UnitDataRow& unit, FactionType side = FactionType::Player);
    /// The same, but grades outside 1 to `lastNumbered` leave the grade's text as the template has it.
    void Show(const UnitDataRow& unit, int lastNumbered);

private:
    Ref<Image> imgPortrait;
    Ref<Image> imgType;
    Ref<Label> txtGrade;
};

}  // namespace hexfief
