#pragma once

#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace hexfief {

HEXFIEF_ENUM(TimeNotation, None, Day, Hour, Minute = 4, Seconds = 8);

/// Keeps a label showing the time left until a moment of the calendar, so it also runs while the game stands still.
/// The text is a chain of pieces: `ToSetter(label, moment).AppendString("Ends in ").ShowConlonStyle()`.
class NRemainTime final : public Component {
public:
    using Span = std::chrono::milliseconds;
    using Piece = std::function<void(std::string& text, Span remain)>;
    /// An empty one always holds.
    using Condition = std::function<bool(Span remain)>;

    NRemainTime& AppendDayCondition(Condition condition = {});
    NRemainTime& AppendHourCondition(Condition condition = {});
    NRemainTime& AppendMinuteCondition(Condition condition = {});
    NRemainTime& AppendSecondsCondition(Condition condition = {});
    NRemainTime& AppendString(std::string str) { return AppendPostFix(std::move(str)); }
    NRemainTime& AppendPrefix(std::string prefix);
    NRemainTime& AppendPostFix(std::string postFix, Condition condition = {});
    /// "02:03:04", without the days.
    NRemainTime& ShowConlonStyle() { return AppendHourCondition().AppendMinuteCondition().AppendSecondsCondition(); }
    /// The span as a date counted from the start of year 1. The format knows yyyy, MM, dd, HH, mm and ss.
    NRemainTime& ShowFormat(std::string format);
    NRemainTime& AddOnUpdate(Piece onAction);
    NRemainTime& ResetActionEvent();

    /// Runs once, when the moment has passed.
    NRemainTime& SetOnFinished(std::function<void(NRemainTime&)> onAction);
    void CallOnFinished();
    void Build();

    Ref<Label> UITextMesh;
    Calendar::Instant ExpireTime;

private:
    void OnUpdate() override;
    NRemainTime& AppendUnit(TimeNotation unit, const char* format, Condition condition);

    std::vector<Piece> onUpdate;
    std::function<void(NRemainTime&)> onFinished;
};

namespace NRemainTimeExtensions {

/// The label's countdown, without pieces; a finish action that it had stays.
NRemainTime& ToSetter(Ref<Label> uiTextMesh, Calendar::Instant expireTime);
/// Nothing for a label that has gone, or that does not count.
void RemoveSetter(Ref<Label> uiTextMesh, bool isCallOnFinished);
/// What a clock shows of that unit, and how many whole ones the span holds.
int ParseValue(NRemainTime::Span time, TimeNotation notation);
int ParseTotalValue(NRemainTime::Span time, TimeNotation notation);

}  // namespace NRemainTimeExtensions
}  // namespace hexfief
