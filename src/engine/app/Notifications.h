#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace hexfief {

struct Notification {
    std::optional<int> id;
    std::string title;
    std::string text;
    Calendar::Instant time;
    bool repeatsDaily = false;
};

/// The device's local notifications, reached as `Global<Notifications>()`. The desktop shows none: it keeps the
/// schedule, and notes each change of it in the data folder's record file.
class Notifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };

    void Initialize(const Channel& channel);
    /// Answered in the next frame.
    void RequestPermission() { askedInFrame = Time::FrameCount(); }
    bool IsRequestPending() const { return askedInFrame == Time::FrameCount(); }

    /// Replaces one with the same identifier.
    void Schedule(const Notification& notification);
    void Cancel(int id);
    void CancelAll();
    const std::vector<Notification>& Scheduled() const { return scheduled; }

private:
    std::vector<Notification> scheduled;
    int64_t askedInFrame = -1;
};

}  // namespace hexfief
