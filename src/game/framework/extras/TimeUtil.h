#pragma once

#include "engine/core/Time.h"

/// Dates as counts from the start of 1970; fractions are cut off.
namespace hexfief::TimeUtil {

inline int64_t UnixTimestampMilli(Calendar::Instant dt) { return dt.time_since_epoch().count(); }
inline int64_t ToTimestamp(Calendar::Instant dt) { return UnixTimestampMilli(dt) / 1000; }
inline int64_t UnixTimestamp() { return ToTimestamp(Calendar::Now()); }
/// Always a whole second.
inline int64_t UnixTimestampMilli() { return UnixTimestamp() * 1000; }
inline Calendar::Instant ParseFromTimestamp(int64_t seconds) {
    return Calendar::Instant(std::chrono::seconds(seconds));
}

}  // namespace hexfief::TimeUtil
