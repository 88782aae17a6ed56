/*
 * Keeps the lord's stamina between 0 and its maximum, restores some of it on a timer, and stores
 * it under a key of its own. Spending, recovery and loading all pass through `SetStamina`, which
 * clamps, saves a change and announces. `OnStart` must have read the limits and the saved value
 * before the timer runs or anything is stored; `isLoaded` guards both.
 */
#include "game/player/StaminaManager.h"

#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"

namespace hexfief {

constexpr const char* kStaminaKey = "stamina";

HEXFIEF_COMPONENT(StaminaManager);

void StaminaManager::SetStamina(float value) {
    const float before = stamina;
    stamina = Clamp(value, 0.0f, max_stamina);
    // Stored with the frame that spends or restores it, as the lord's cell is.
    if (stamina != before) Save();
    Announce();
}

void StaminaManager::RecoverStamina() {
    AddStamina(stamina_recovery +
               PlayInfo::Inst()->PlayerLord->GetPassiveSkillBonus(PassiveSkillType::StaminaRecovery));
}

void StaminaManager::OnEnable() { EventManager::AddEventListener(this, &StaminaManager::OnGameEvent); }

void StaminaManager::OnStart() {
    stamina_recovery = TD::Config_Float(TD::ID_stamina_recovery);
    stamina_recovery_time = TD::Config_Float(TD::ID_stamina_recovery_time);
    max_stamina = TD::Config_Float(TD::ID_max_stamina);
    // Stays in use when loading throws, as `saved` is then not assigned.
    float saved = TD::Config_Float(TD::ID_default_stamina);
    try {
        saved = ORVAExtension::Load(kStaminaKey, saved);
    } catch (const std::exception& error) {
        NDebug::LogErrorFormat("[StaminaManager] The saved stamina is unreadable: {0}", error.what());
    }
    // Comes after `max_stamina` is read, since clamping to its initial 0 would lose the value.
    // `isLoaded` is still false, so this does not write back what was just loaded.
    SetStamina(saved);
    isLoaded = true;
}

void StaminaManager::OnUpdate() {
    if (!isLoaded) return;
    elapsedTime += Time::Delta();
    if (elapsedTime >= stamina_recovery_time) {
        // Reset before recovering, so that the announcement made by `RecoverStamina` already
        // carries the full time to the next one.
        elapsedTime = prevTime = 0;
        RecoverStamina();
    }
    // Refreshes the countdown about once a second instead of every frame.
    if (elapsedTime - prevTime > 1) {
        Announce();
        prevTime = elapsedTime;
    }
}

void StaminaManager::OnDisable() {
    EventManager::RemoveEventListener(this, &StaminaManager::OnGameEvent);
    Save();
}

// A paused app may be ended without a quit.
void StaminaManager::OnPause(bool paused) {
    if (paused) Save();
}

void StaminaManager::OnQuit() {
    MonoSingleton::OnQuit();
    Save();
}

void StaminaManager::OnGameEvent(GameEvent gameEvent, const Values&) {
    if (gameEvent == GameEvent::MapPlayReady) Announce();
}

void StaminaManager::Announce() const {
    EventManager::RequestEvent(GameEvent::StaminaChanged, {stamina, max_stamina, stamina_recovery_time - elapsedTime});
}

void StaminaManager::Save() const {
    // Before loading, `stamina` is not yet the player's, and writing it would replace the stored
    // value.
    if (isLoaded) ORVAExtension::Save(kStaminaKey, stamina);
}

}  // namespace hexfief
