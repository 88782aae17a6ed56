#pragma once

#include "engine/animation/Timeline.h"

namespace hexfief {

/// Reads the keyframed track of that name: "scale", "alpha", "Volume.weight". Null when the name is not of one.
std::shared_ptr<const Track> ReadKeyTrack(const std::string& name, const Json& keys, Reader& reader);

}  // namespace hexfief
