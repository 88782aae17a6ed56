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
    void OnEnable() override;
    void OnDisable() override;
    void LookUp();
    /// A tile may be enabled before the bus is made, as when a map is placed during start-up.
    Sequence ListenOnceTheBusExists();
    void OnGameEvent(GameEvent event, const Values& values);

    Ref<TileProperty> property;
    Ref<GameObject> goHighlight;
};

/// On a tile's highlight: the button that opens the tile. It shows only when that would do something, says what, and
/// keeps its size on the screen at any zoom.
class TileInfoButton final : public Component {
public:
    static void Describe(Schema<TileInfoButton>& schema);

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

    Ref<GameObject> canvas;
    /// One of them is shown.
    Ref<GameObject> build, attack, talk, details;
};

}  // namespace hexfief
