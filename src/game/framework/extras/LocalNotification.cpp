/*
 * Passes requests to the one global notification service and ties them to the game's life cycle.
 * Creation initialises the service before the start asks for permission; starting and resuming
 * cancel everything, while pausing schedules a test ten seconds ahead.
 */
#include "game/framework/extras/LocalNotification.h"

#include "engine/app/Notifications.h"
#include "game/framework/extras/CoroutineExntensions.h"

namespace hexfief {

HEXFIEF_COMPONENT(LocalNotification);

void LocalNotification::Init() {
    Global<Notifications>().Initialize({"default", "Notifications", "Main notifications"});
}

Sequence LocalNotification::RequestNotificationPermission() {
    Global<Notifications>().RequestPermission();
    co_await Until([] { return !Global<Notifications>().IsRequestPending(); });
}

void LocalNotification::SendNotification(NotificationType type, Calendar::Instant time, bool isRepeat) {
    Notification notification{.time = time, .repeatsDaily = isRepeat};
    // This replaces the whole struct, so the time and the repeat flag have to be given again.
    if (type == NotificationType::Test) notification = {int(type), "Test Title", "Test Text", time, isRepeat};
    Global<Notifications>().Schedule(notification);
}

void LocalNotification::CancelNotification(NotificationType type) { Global<Notifications>().Cancel(int(type)); }

void LocalNotification::CancelAllNotification() { Global<Notifications>().CancelAll(); }

void LocalNotification::OnCreate() {
    MonoSingleton::OnCreate();
    Init();
}

void LocalNotification::OnStart() {
    // The shared runner carries the wait for the player's answer, so the start goes on without it.
    CoroutineExntensions::RunCoroutine(RequestNotificationPermission());
    CancelAllNotification();
}

void LocalNotification::OnPause(bool paused) {
    // A player who returns within ten seconds therefore cancels the test before it is due.
    if (!paused) return CancelAllNotification();
    SendNotification(NotificationType::Test, Calendar::Now() + std::chrono::seconds(10), false);
}

}  // namespace hexfief
