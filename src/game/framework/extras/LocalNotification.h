#pragma once

#include "engine/core/Time.h"
#include "game/framework/Singleton.h"

namespace hexfief {

/// The number of a kind is its notification's identifier. Only `Test` has any content.
HEXFIEF_ENUM(NotificationType, None, Daily, Weekly, Alba, Test);

/// Schedules a test notification whenever the game goes to the background, and cancels all when it comes back.
class LocalNotification final : public MonoSingleton<LocalNotification> {
public:
    static void Init();
    static Sequence RequestNotificationPermission();
    /// `isRepeat` repeats it daily.
    static void SendNotification(NotificationType type, Calendar::Instant time, bool isRepeat);
    static void CancelNotification(NotificationType type);
    static void CancelAllNotification();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
};

}  // namespace hexfief
