#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

class Image;
class Label;

/// A kind of combat unit and how many there are of it, only to be looked at.
class ItemSquadUnit final : public Component {
public:
    static void Describe(Schema<ItemSquadUnit>& schema);

    /// An id without a row leaves it empty.
    void SetData(const std::string& unitId, int count);

private:
    Ref<Image> imgUnit, imgType;
    Ref<Label> txtTier, txtCount;
};

}  // namespace hexfief
