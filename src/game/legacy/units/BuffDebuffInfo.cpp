#include "game/legacy/units/BuffDebuffInfo.h"

#include "engine/core/Time.h"

namespace hexfief {

std::shared_ptr<BuffDebuffInfo> BuffDebuffInfo::Start(Component& unit, BuffDebuffType type, float duration,
                                                      std::vector<float> values, Notice onProc, Notice onEnd) {
    const auto info = std::make_shared<BuffDebuffInfo>();
    info->unit = unit;
    info->buffDebuffType = type;
    info->duration = duration;
    info->values = std::move(values);
    info->onProc = std::move(onProc);
    info->onEnd = std::move(onEnd);
    info->SetupEndTime(duration);
    if (type == BuffDebuffType::Debuff_Slow) {
        info->onProc(*info);
    } else if (!info->values.empty() && info->values[0] > 0) {
        info->burnTimer = unit.Run(Burn(info, info->values[0]), WhenHidden::Continue);
    }
    return info;
}

Sequence BuffDebuffInfo::Burn(std::shared_ptr<BuffDebuffInfo> info, float interval) {
    // Counted from the start, so that waits rounded up to whole frames do not add up.
    for (double due = Time::Now() + interval;; due += interval) {
        co_await Seconds(float(due - Time::Now()));
        info->onProc(*info);
    }
}

void BuffDebuffInfo::SetupEndTime(float seconds) {
    endTimer.Stop();
    endTimer = unit->After(seconds, [self = shared_from_this()] { self->CleanUp(); });
}

void BuffDebuffInfo::CleanUp() {
    // The notice takes it off the unit's list, which may be its last owner.
    const auto self = shared_from_this();
    burnTimer.Stop();
    endTimer.Stop();
    if (const Notice notice = std::exchange(onEnd, {})) notice(*this);
}

}  // namespace hexfief
