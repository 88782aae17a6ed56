#pragma once

#include "engine/ui/Label.h"

namespace hexfief {

/// The amount of a gain, floating over the building that made it.
class UIResourceGet final : public Component {
public:
    static void Describe(Schema<UIResourceGet>& schema);

    void SetAmount(int amount);

private:
    Ref<Label> txtAmount;
};

}  // namespace hexfief
