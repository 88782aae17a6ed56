#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

/// A slow or a burn on a unit. Its timers follow scaled time, run on while the unit is hidden, and end with the unit.
class BuffDebuffInfo final : public std::enable_shared_from_this<BuffDebuffInfo> {
public:
    enum class BuffDebuffType { Debuff_Slow, Debuff_Burn };
    using Notice = std::function<void(BuffDebuffInfo&)>;

    /// A slow calls `onProc` at once. A burn calls it every `values[0]` seconds, and never unless that is above 0.
    static std::shared_ptr<BuffDebuffInfo> Start(Component& unit, BuffDebuffType type, float duration,
                                                 std::vector<float> values, Notice onProc, Notice onEnd);

    /// Moves its end to that long from now.
    void SetupEndTime(float seconds);
    /// Ends it now. The end is announced once only.
    void CleanUp();

    BuffDebuffType buffDebuffType{};
    /// As first given.
    float duration = 0;
    std::vector<float> values;

private:
    static Sequence Burn(std::shared_ptr<BuffDebuffInfo> info, float interval);

    Ref<Component> unit;
    Notice onProc;
    Notice onEnd;
    SequenceHandle endTimer;
    SequenceHandle burnTimer;
};

}  // namespace hexfief
