/*
 * Describes analytics events as plain records and holds log entries for display. Each record
 * derived from SchemeBase pairs its fields with a HEXFIEF_PARAMETERS list and gives its event name
 * through EventName. The log entries are separate from these records: they share the base
 * CustomLogBase, and EditorLog owns them next to a map of user properties.
 */
#pragma once

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/OrderedMap.h"
#include "game/framework/AnalyticsManager.h"

/// Events that the analytics schema defines and the game does not send.
namespace hexfief::Analytics {

struct Advertisement final : SchemeBase {
    std::string tag, u_ad_id, ad_type, ad_placement, ad_network, ad_waterfall, ad_unit_id, network_placement;
    std::string ad_revenue, reward_type, reward_value, elapsed, error_code, error_info;
    // The macro sees only the names handed to it, so a new field has to be added both to the
    // members and to this list.
    HEXFIEF_PARAMETERS(tag, u_ad_id, ad_type, ad_placement, ad_network, ad_waterfall, ad_unit_id, network_placement,
                       ad_revenue, reward_type, reward_value, elapsed, error_code, error_info);
    std::string EventName() const override { return "advertisement"; }
};

struct Login final : SchemeBase {
    std::string login_type, login_step, dtl, error_code;
    HEXFIEF_PARAMETERS(login_type, login_step, dtl, error_code);
    std::string EventName() const override { return "login"; }
};

struct Money final : SchemeBase {
    std::string tag, u_play_id, u_achv_id, u_sale_id, u_ad_id, money_cat, money_amt_delta, money_amt_hold, rsn, rsn_dtl;
    HEXFIEF_PARAMETERS(tag, u_play_id, u_achv_id, u_sale_id, u_ad_id, money_cat, money_amt_delta, money_amt_hold, rsn,
                       rsn_dtl);
    std::string EventName() const override { return "money"; }
};

struct Playend final : SchemeBase {
    std::string tag, play_cat, u_play_id, nickname, stg, round, c_ulv, rep, mod, pwin, pwin_dtl, pwin_scr;
    // The counts start at 0, so one left unset looks the same as a real zero, whereas an unset
    // string stays empty.
    int account_lv = 0, ranking = 0, get_gem = 0, use_item = 0, ptm = 0, rtm = 0;
    HEXFIEF_PARAMETERS(tag, play_cat, u_play_id, nickname, account_lv, stg, round, ranking, c_ulv, rep, mod, pwin,
                       pwin_dtl, pwin_scr, get_gem, use_item, ptm, rtm);
    std::string EventName() const override { return "playend"; }
};

struct Resource final : SchemeBase {
    std::string tag, u_play_id, u_achv_id, u_sale_id, u_ad_id, resource_cat, resource_nm, resource_id, resource_class;
    std::string resource_grade, resource_grade_before, resource_lv, resource_lv_before, resource_rslt, rsn, rsn_dtl;
    int resource_amt_delta = 0, resource_amt_hold = 0;
    HEXFIEF_PARAMETERS(tag, u_play_id, u_achv_id, u_sale_id, u_ad_id, resource_cat, resource_nm, resource_id,
                       resource_class, resource_grade, resource_grade_before, resource_lv, resource_lv_before,
                       resource_rslt, resource_amt_delta, resource_amt_hold, rsn, rsn_dtl);
    std::string EventName() const override { return "resource"; }
};

struct CustomLogBase {
    // EditorLog destroys its entries through pointers to this base, which needs the destructor to
    // be virtual.
    virtual ~CustomLogBase() = default;

    virtual std::string LogName() const {
        // Taking away the start of the day leaves the time of day, which make12 then puts on a
        // twelve-hour clock without am or pm: 15:04:05 gives [03:04:05], and 00:05:00 gives
        // [12:05:00].
        const std::chrono::hh_mm_ss time(timeTick - std::chrono::floor<std::chrono::days>(timeTick));
        return Format("[{0:D2}:{1:D2}:{2:D2}] <color=cyan>{3}</color>", std::chrono::make12(time.hours()).count(),
                      time.minutes().count(), time.seconds().count(), value);
    }

    Calendar::Instant timeTick;
    std::string callStack;
    std::string value;
};

struct CustomAnalyticsLog final : CustomLogBase {
    OrderedMap<std::string, std::string> userCustomProperty;
    // Starts as an empty object, so an entry without parameters does not hold null.
    Json parameters = Json::object();
};

/// Where an editing tool keeps the events it shows: `Global<EditorLog>()`. The game leaves it empty.
struct EditorLog {
    // Destroys the entries, so a pointer to one must not outlive this call.
    // `isActiveEditorCustomLog` keeps its value.
    void ClearCustomEditorLog() {
        customAnalyticsLogs.clear();
        cachedUserProperties.clear();
    }

    bool isActiveEditorCustomLog = false;
    std::vector<std::unique_ptr<CustomLogBase>> customAnalyticsLogs;
    OrderedMap<std::string, std::string> cachedUserProperties;
};

}  // namespace hexfief::Analytics
