#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/framework/AnalyticsCode.h"

/// Inside an event record: sends these fields as its parameters, by their names.
#define HEXFIEF_PARAMETERS(...)                                                  \
    Json ToParameters() const override {                                         \
        Json nlohmann_json_j;                                                    \
        const auto& nlohmann_json_t = *this;                                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__)) \
        return nlohmann_json_j;                                                  \
    }                                                                            \
    static_assert(true)

namespace hexfief {

/// An analytics event. Those that the game does not send are in extras/AnalyticsRecords.h.
struct SchemeBase {
    virtual ~SchemeBase() = default;

    virtual std::string EventName() const = 0;
    /// The preference that marks a single-use event as sent.
    virtual std::string EventUseKey() const { return EventName(); }
    virtual bool ForSingleUse() const { return false; }
    virtual Json ToParameters() const = 0;
    virtual void SetUsed() const;
    bool IsUsed() const;
};

/// One step of the funnel.
struct UserInflow final : SchemeBase {
    std::string inflow_cat, inflow_value, inflow_dtl;
    HEXFIEF_PARAMETERS(inflow_cat, inflow_value, inflow_dtl);

    std::string EventName() const override { return "userinflow"; }
    std::string EventUseKey() const override;
    bool ForSingleUse() const override { return true; }
};

/// What analytics is told of the player's state.
struct AnalyticsUser {
    Calendar::Instant createdTime;
    std::string createdVersion;
    int cohortDay = 0;
    double playTime = 0;
    double adRevenue = 0;
    double iapRevenue = 0;
    int64_t iapCount = 0;
    bool isSkipAds = false;
    Calendar::Instant lastPurchaseDate;
    Calendar::Instant lastActiveTime;
};

/// Short for the funnel's codes: `Inflow::Tutorial`, `Inflow::Start`, `Inflow::BattleMove`.
namespace Inflow = AnalyticsCode::UserInflow;

/// Sends events. On the desktop they go to the data folder's record file, and nowhere else.
namespace AnalyticsManager {

/// `userData` is read now and before every event, for as long as `owner` lives.
void Initialize(Ref<Referable> owner, std::function<AnalyticsUser()> userData);
void SetUserProperties();

/// Sends nothing when `condition` is given and false. A failure to send is logged and goes no further.
void LogEvent(const SchemeBase& scheme, const std::function<bool()>& condition = {});

/// Sends a `UserInflow`: `LogInflow(Inflow::GameInit, Inflow::End, Inflow::DtlInitLocalDB)`.
void LogInflow(std::string category, std::string value, std::string detail = {});
/// The commonest step, "TUTORIAL" "START": `LogTutorialStart(Inflow::QuestGuidePrefix + id)`.
void LogTutorialStart(std::string detail);

}  // namespace AnalyticsManager
}  // namespace hexfief
