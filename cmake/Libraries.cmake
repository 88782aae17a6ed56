find_package(PkgConfig REQUIRED)

# hexfief_library(NAME pkg-config-module...) makes the target PkgConfig::NAME.
function(hexfief_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    # Their feature macros would contradict the precompiled header.
    set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endfunction()

hexfief_library(fmt fmt)
hexfief_library(sdl sdl2)
hexfief_library(sdl_mixer SDL2_mixer)
hexfief_library(png libpng)
hexfief_library(gles glesv2)
hexfief_library(freetype freetype2)
hexfief_library(bullet bullet)
hexfief_library(crypto libcrypto)
hexfief_library(yaml yaml-cpp)
hexfief_library(rsvg librsvg-2.0)
hexfief_library(webp libwebp)
hexfief_library(benchmark benchmark)
# The window tests ask for a close as a window manager does.
hexfief_library(x11 x11)

add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE /usr/include/recastnavigation)
target_link_libraries(recast INTERFACE Detour DetourCrowd DetourTileCache)
