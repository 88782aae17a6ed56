#pragma once

#include "game/framework/Singleton.h"

namespace hexfief {

/// Announces how a field has ended, once the clock or a battle has set a flag and the scene state `FieldToMap`.
class FieldResultManager final : public MonoSingleton<FieldResultManager> {
public:
    void InitEnterField() { isFinish = WinMainPost = PlayerAllDie = Timeout = false; }
    void ApplyResult();

    bool isFinish = false;
    bool WinMainPost = false;
    bool PlayerAllDie = false;
    bool Timeout = false;

private:
    void OnUpdate() override;
};

}  // namespace hexfief
