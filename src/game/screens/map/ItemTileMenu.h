#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

class Label;

/// An entry of a tile's menu, beside a `Button`.
class ItemTileMenu final : public Component {
public:
    static void Describe(Schema<ItemTileMenu>& schema);

    /// Earlier actions stay.
    void SetData(const std::string& name, Action action);

private:
    Ref<Label> txtMenuName;
};

}  // namespace hexfief
