#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hexfief {

/// A line of a table of values that are about to change, or of requirements. A template binds what it has.
class StatLine final : public Component {
public:
    static void Describe(Schema<StatLine>& schema);

    /// "+5", "+0" or "-5".
    static std::string Signed(float change);

    Ref<Image> imgIcon, imgMark;
    Ref<Label> txtName, txtValue, txtNext, txtDiff;
};

}  // namespace hexfief
