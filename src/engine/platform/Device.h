#pragma once

#include <string>

#include "engine/core/Files.h"

namespace hexfief::Device {

/// The player's preferred language as a two-letter code; "en" when the system names none.
std::string Language();

/// The folder where this user's data for the named program belongs; it is made if need be. Throws when there is none.
FilePath UserDataFolder(const std::string& program);

}  // namespace hexfief::Device
