#pragma once

#include "engine/scene/Component.h"
#include "game/field/SquadInfo.h"

namespace hexfief {

/// Where an enemy squad stands, in full strength, at the start of each attack on its field.
class SpawnSpot final : public Component {
public:
    static void Describe(Schema<SpawnSpot>& schema) { schema.Field("id", &SpawnSpot::id).Required(); }

    void SetInfoUsingId() { sInfo = SquadInfo::FromSpawnId(id); }

    /// A Spawn row.
    std::string id;
    /// The squad as it was spawned; the squad itself has a copy.
    std::shared_ptr<SquadInfo> sInfo;
};

}  // namespace hexfief
