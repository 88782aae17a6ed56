/*
 * Keeps the pending notifications in memory and appends a record for each channel set up, each
 * scheduling and each cancelling that takes effect.
 */
#include "engine/app/Notifications.h"

#include "engine/core/Global.h"
#include "engine/storage/Storage.h"

namespace hexfief {
namespace {

void Note(const Json& fields) { Global<Storage>().Records().Append("notification", fields); }

}  // namespace

void Notifications::Initialize(const Channel& channel) {
    Note({{"channel", channel.id}, {"name", channel.name}, {"description", channel.description}});
}

void Notifications::Schedule(const Notification& notification) {
    // Replacing therefore leaves two records, the cancel first and then the new schedule. Without
    // an identifier nothing is replaced, so equal notifications pile up.
    if (notification.id) Cancel(*notification.id);
    scheduled.push_back(notification);
    Note({{"schedule", notification.id ? Json(*notification.id) : Json()},
          {"title", notification.title},
          {"text", notification.text},
          {"time", notification.time.time_since_epoch().count()},
          {"daily", notification.repeatsDaily}});
}

void Notifications::Cancel(int id) {
    // An entry without an identifier equals no number, so only `CancelAll` removes it.
    if (std::erase_if(scheduled, [id](const Notification& other) { return other.id == id; })) Note({{"cancel", id}});
}

void Notifications::CancelAll() {
    scheduled.clear();
    Note({{"cancel", "all"}});
}

}  // namespace hexfief
