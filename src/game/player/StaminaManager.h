#pragma once

#include "game/framework/Singleton.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

/// What the lord pays for steps and fights on the map. It comes back a little at a time, in game time.
/// `StaminaChanged` carries the stamina, its maximum and the seconds to the next recovery, all floats.
class StaminaManager final : public MonoSingleton<StaminaManager> {
public:
    float Stamina() const { return stamina; }
    /// Clamps, and announces also when nothing changed.
    void SetStamina(float value);
    void AddStamina(float value) { SetStamina(stamina + value); }
    float MaxStamina() const { return max_stamina; }
    /// Without the lord's bonus.
    float StaminaRecovery() const { return stamina_recovery; }
    void RecoverStamina();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    void Announce() const;
    void Save() const;

    float stamina_recovery = 0;
    float stamina_recovery_time = 0;
    float max_stamina = 0;
    float stamina = 0;
    bool isLoaded = false;
    /// Since the last recovery, and its value at the last periodic announcement.
    float elapsedTime = 0;
    float prevTime = 0;
};

}  // namespace hexfief
