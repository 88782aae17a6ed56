/*
 * Turns game events into records appended to the storage under "analytics", each with its name,
 * its parameters and a snapshot of the player's properties. Initialize stores an owner and a
 * callback in one global state; LogEvent then refreshes the properties through that callback
 * before it writes. LogInflow and LogTutorialStart build a funnel step and pass it down the same
 * path. A single-use event is recognised as used by a preference under its use key.
 */
#include "game/framework/AnalyticsManager.h"

#include <cmath>

#include "engine/core/Global.h"
#include "engine/storage/Storage.h"
#include "game/framework/NDebug.h"

namespace hexfief {
namespace {

struct AnalyticsState {
    Ref<Referable> owner;
    std::function<AnalyticsUser()> userData;
    Json userProperties = Json::object();
};

std::string DateText(Calendar::Instant instant) {
    // Floor, unlike a truncating cast, also puts an instant before the epoch on its own day.
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(instant));
    return Format("{0:D4}-{1:D2}-{2:D2}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string DateAndTimeText(Calendar::Instant instant) {
    const std::chrono::hh_mm_ss time(instant - std::chrono::floor<std::chrono::days>(instant));
    return Format("{0} {1:D2}:{2:D2}", DateText(instant), time.hours().count(), time.minutes().count());
}

void LogEventToService(const std::string& eventName, const Json& parameters) {
    Global<Storage>().Records().Append(
        "analytics",
        {{"event", eventName}, {"parameters", parameters}, {"user", Global<AnalyticsState>().userProperties}});
}

}  // namespace

void SchemeBase::SetUsed() const {
    if (ForSingleUse()) Global<Storage>().Prefs().Set(EventUseKey(), "true");
}

bool SchemeBase::IsUsed() const {
    return ForSingleUse() && Global<Storage>().Prefs().GetString(EventUseKey()) == "true";
}

std::string UserInflow::EventUseKey() const { return Join({EventName(), inflow_cat, inflow_value, inflow_dtl}, "."); }

namespace AnalyticsManager {

void Initialize(Ref<Referable> owner, std::function<AnalyticsUser()> userData) {
    auto& state = Global<AnalyticsState>();
    // The owner is set first because SetUserProperties returns early without one.
    state.owner = owner;
    state.userData = std::move(userData);
    SetUserProperties();
}

void SetUserProperties() {
    auto& state = Global<AnalyticsState>();
    // Once the owner is gone the callback may refer to dead objects, so it is not called; events
    // still go out with the last properties.
    if (!state.owner) return;
    const AnalyticsUser user = state.userData();
    // Whole days, with the rest cut off: 47 hours give 1.
    const auto age = std::chrono::duration_cast<std::chrono::days>(user.lastActiveTime - user.createdTime);
    state.userProperties = {
        {"install_date", DateAndTimeText(user.createdTime)},
        {"install_version", user.createdVersion},
        {"engaged_day", ToText(user.cohortDay)},
        {"playtime", ToText(std::nearbyint(user.playTime))},
        {"best_stage", "0"},
        {"current_point", "0"},
        {"iaa_revenue", ToText(user.adRevenue)},
        {"iaa_count", "0"},
        {"iap_revenue", ToText(user.iapRevenue)},
        {"iap_count", ToText(user.iapCount)},
        {"ad_removed", user.isSkipAds ? "1" : "0"},
        {"last_purchase_date", DateText(user.lastPurchaseDate)},
        {"cohort_day", ToText(age.count())},
    };
}

void LogEvent(const SchemeBase& scheme, const std::function<bool()>& condition) {
    // Both tests run outside the try, so an exception from the condition reaches the caller.
    if ((condition && !condition()) || scheme.IsUsed()) return;
    try {
        // Refreshed inside the try: if the callback throws, the error is logged and the event is
        // not recorded.
        SetUserProperties();
        LogEventToService(scheme.EventName(), scheme.ToParameters());
    } catch (const std::exception& error) {
        NDebug::LogErrorFormat("[AnalyticsManager] LogEvent Error : {0}", error.what());
    }
}

void LogInflow(std::string category, std::string value, std::string detail) {
    UserInflow step;
    step.inflow_cat = std::move(category);
    step.inflow_value = std::move(value);
    step.inflow_dtl = std::move(detail);
    LogEvent(step);
}

void LogTutorialStart(std::string detail) { LogInflow(Inflow::Tutorial, Inflow::Start, std::move(detail)); }

}  // namespace AnalyticsManager
}  // namespace hexfief
