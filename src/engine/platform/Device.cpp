/*
 * Asks SDL for the user's language and data folder, holding each answer in a pointer that frees it
 * on return or throw.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace hexfief::Device {
namespace {

template <class T>
std::unique_ptr<T, decltype(&SDL_free)> Owned(T* memory) {
    return {memory, &SDL_free};
}

}  // namespace

std::string Language() {
    const auto locales = Owned(SDL_GetPreferredLocales());
    // SDL ends the list with an entry whose language is null, so an empty list also gives "en".
    return locales && locales->language ? locales->language : "en";
}

FilePath UserDataFolder(const std::string& program) {
    const auto path = Owned(SDL_GetPrefPath(nullptr, program.c_str()));
    if (!path) throw std::runtime_error(std::string("No folder for the player's data (") + SDL_GetError() + ")");
    return path.get();
}

}  // namespace hexfief::Device
