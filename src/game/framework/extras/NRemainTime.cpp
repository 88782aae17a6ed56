/*
 * Rebuilds a label's text from a chain of closures and fires a finish action once the target
 * moment is reached. ToSetter finds or adds the component and empties its chain, and each chained
 * call then pushes one closure onto onUpdate. On update, Build runs the closures in order over one
 * string, giving each the same remaining span. An empty chain stops the whole update, so the
 * finish action also waits until a piece has been added.
 */
#include "game/framework/extras/NRemainTime.h"

#include "engine/core/Format.h"

namespace hexfief {

using namespace std::chrono;
using NRemainTimeExtensions::ParseValue;

HEXFIEF_COMPONENT(NRemainTime);

NRemainTime& NRemainTime::AppendDayCondition(Condition condition) {
    return AppendUnit(TimeNotation::Day, "{0:00} Days ", std::move(condition));
}

NRemainTime& NRemainTime::AppendHourCondition(Condition condition) {
    return AppendUnit(TimeNotation::Hour, "{0:00}:", std::move(condition));
}

NRemainTime& NRemainTime::AppendMinuteCondition(Condition condition) {
    return AppendUnit(TimeNotation::Minute, "{0:00}:", std::move(condition));
}

NRemainTime& NRemainTime::AppendSecondsCondition(Condition condition) {
    return AppendUnit(TimeNotation::Seconds, "{0:00}", std::move(condition));
}

// The closure keeps the format as a bare pointer, so it must outlive the component, as the
// literals passed above do.
NRemainTime& NRemainTime::AppendUnit(TimeNotation unit, const char* format, Condition condition) {
    return AddOnUpdate([=](std::string& text, Span remain) {
        if (!condition || condition(remain)) text += Format(format, ParseValue(remain, unit));
    });
}

// Goes in front of whatever the earlier pieces have written, so of two prefixes the one added last
// stands first.
NRemainTime& NRemainTime::AppendPrefix(std::string prefix) {
    return AddOnUpdate([=](std::string& text, Span) { text.insert(0, prefix); });
}

NRemainTime& NRemainTime::AppendPostFix(std::string postFix, Condition condition) {
    return AddOnUpdate([=](std::string& text, Span remain) {
        if (!condition || condition(remain)) text += postFix;
    });
}

NRemainTime& NRemainTime::ShowFormat(std::string format) {
    return AddOnUpdate([=](std::string& text, Span remain) {
        // A span of zero is 1 January of year 1, so month and day start at 1: a span of one day
        // and two hours fills dd with 02 and HH with 02.
        const year_month_day date(sys_days(1y / 1 / 1) + floor<days>(remain));
        const std::pair<std::string_view, int> fields[] = {
            {"yyyy", int(date.year())},
            {"MM", unsigned(date.month())},
            {"dd", unsigned(date.day())},
            {"HH", ParseValue(remain, TimeNotation::Hour)},
            {"mm", ParseValue(remain, TimeNotation::Minute)},
            {"ss", ParseValue(remain, TimeNotation::Seconds)},
        };
        std::string filled = format;
        // Each number is padded to the length of its mark, so yyyy is filled with D4 and HH with
        // D2. The digits put in hold no letters, so a later mark can't match them.
        for (const auto& [mark, value] : fields)
            filled = Replace(filled, mark, ToText(value, Format("D{0}", mark.size())));
        text += filled;
    });
}

NRemainTime& NRemainTime::AddOnUpdate(Piece onAction) {
    onUpdate.push_back(std::move(onAction));
    return *this;
}

NRemainTime& NRemainTime::ResetActionEvent() {
    onUpdate.clear();
    return *this;
}

NRemainTime& NRemainTime::SetOnFinished(std::function<void(NRemainTime&)> onAction) {
    onFinished = std::move(onAction);
    return *this;
}

void NRemainTime::CallOnFinished() {
    // Calls a copy, so the action may replace or clear onFinished while it runs. Unlike the
    // update, this leaves the action in place.
    if (const auto finish = onFinished) finish(*this);
}

void NRemainTime::Build() {
    if (onUpdate.empty()) return;
    // Past the moment the span stays at zero, so the pieces never get a negative one.
    const Span remain = std::max(ExpireTime - Calendar::Now(), Span::zero());
    std::string text;
    // Runs over a copy, because a piece that adds to or resets the chain would otherwise
    // invalidate the loop.
    for (const Piece& piece : std::vector(onUpdate)) piece(text, remain);
    UITextMesh->SetText(text);
}

void NRemainTime::OnUpdate() {
    if (onUpdate.empty()) return;
    Build();
    // The member is emptied before the action runs, so it fires once, and a new action that it
    // sets for another round is kept.
    if (onFinished && ExpireTime <= Calendar::Now()) std::exchange(onFinished, {})(*this);
}

namespace NRemainTimeExtensions {

NRemainTime& ToSetter(Ref<Label> uiTextMesh, Calendar::Instant expireTime) {
    Ref<NRemainTime> setter = uiTextMesh->Get<NRemainTime>();
    if (!setter) setter = uiTextMesh->Object().Add<NRemainTime>();
    setter->UITextMesh = uiTextMesh;
    setter->ExpireTime = expireTime;
    return setter->ResetActionEvent();
}

void RemoveSetter(Ref<Label> uiTextMesh, bool isCallOnFinished) {
    const auto setter = uiTextMesh ? uiTextMesh->Get<NRemainTime>() : nullptr;
    if (!setter) return;
    setter->ResetActionEvent();
    // The action runs here even if the moment has not come, but not a second time if the update
    // has already used it up.
    if (isCallOnFinished) setter->CallOnFinished();
    DestroyComponent(setter);
}

int ParseValue(NRemainTime::Span time, TimeNotation notation) {
    const int total = ParseTotalValue(time, notation);
    // Days are not wrapped, as no larger unit takes the rest. For 93784 seconds the totals are 1,
    // 26, 1563 and 93784, which show as 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4
    // seconds.
    return notation == TimeNotation::Day ? total : total % (notation == TimeNotation::Hour ? 24 : 60);
}

int ParseTotalValue(NRemainTime::Span time, TimeNotation notation) {
    switch (notation) {
        // Dividing one duration by another gives a count with the fraction cut off, so 47 hours
        // are 1 day.
        case TimeNotation::Day: return int(time / days(1));
        case TimeNotation::Hour: return int(time / 1h);
        case TimeNotation::Minute: return int(time / 1min);
        case TimeNotation::Seconds: return int(time / 1s);
        default: return 0;
    }
}

}  // namespace NRemainTimeExtensions
}  // namespace hexfief
