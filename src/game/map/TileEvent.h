#pragma once

#include "game/map/TileProperty.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

/// Hands a building or a slot the events that name it, and shows its highlight while it is selected.
class TileEvent final : public Component {
public:
    void Init();
    /// Shows the highlight for this tile, and hides it for any other.
    void SetHighlight(Ref<TileObject> tile);

private:
    void OnEnable() override { Init(); }
    void OnDisable() override;
    void OnGameEvent(GameEvent event, const Values& values);

    Ref<TileProperty> property;
    Ref<GameObject> goHighlight;
};

}  // namespace hexfief
