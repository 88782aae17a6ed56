#pragma once

#include "engine/core/Ref.h"

/// The start-up hook, which the launcher calls.
namespace hexfief::Initializer {

/// Chooses the language: the stored preference, or else the device's.
void InitializeBeforeSceneLoad();
/// Begins to load and create the sound manager and the game manager.
void InitializeAfterSceneLoad();
/// Both managers have been created. Stays false, with an error logged, when a template is missing.
bool IsInitialized();

}  // namespace hexfief::Initializer
