/*
 * Binds the parts of a stat line and turns a change into text with its sign.
 */
#include "game/screens/heroes/StatLine.h"

#include "engine/core/Format.h"

namespace hexfief {

HEXFIEF_COMPONENT(StatLine);

void StatLine::Describe(Schema<StatLine>& schema) {
    schema.Field("imgIcon", &StatLine::imgIcon).Required();
    schema.Field("txtName", &StatLine::txtName).Required();
    schema.Field("txtValue", &StatLine::txtValue).Required();
    // This part and the two below are not required, so code that fills a line must allow for their
    // absence.
    schema.Field("txtNext", &StatLine::txtNext);
    schema.Field("txtDiff", &StatLine::txtDiff);
    schema.Field("imgMark", &StatLine::imgMark);
}

// A fall keeps its own sign alone: "-5", never "+-5".
std::string StatLine::Signed(float change) { return (change < 0 ? "" : "+") + ToText(change); }

}  // namespace hexfief
