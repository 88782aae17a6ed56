# One precompiled header of third-party code for each level of optimisation.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
foreach(pch IN ITEMS pch pch_optimised)
    add_library(${pch} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${pch} PRIVATE
        <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numeric>
        <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>
        <tsl/ordered_map.h> <tsl/ordered_set.h>)
endforeach()
target_compile_options(pch_optimised PRIVATE $<$<CONFIG:Debug>:-O1>)

# hexfief_module(NAME FOLDER [OPTIMISED] [USES module...] [LIBRARIES library...])
#
# Compiles every source under FOLDER. Components register themselves, so nothing may be dropped at link time: linking
# NAME brings all its objects, and those of the modules it USES. LIBRARIES stay hidden behind the module.
# OPTIMISED code is optimised in a debug build too, which keeps that build playable.
function(hexfief_module name folder)
    cmake_parse_arguments(arg "OPTIMISED" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PUBLIC ${arg_USES} PkgConfig::fmt PRIVATE ${arg_LIBRARIES})
    if(arg_OPTIMISED)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
        target_precompile_headers(${name} REUSE_FROM pch_optimised)
    else()
        target_precompile_headers(${name} REUSE_FROM pch)
    endif()
endfunction()

# hexfief_program(NAME SOURCES source... USES module...)
function(hexfief_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_compile_definitions(${name} PRIVATE HEXFIEF_VERSION="${PROJECT_VERSION}")
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()
