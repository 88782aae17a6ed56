#pragma once

#include <string_view>

/// The material properties of effects. A material knows a property by its name.
namespace hexfief::ShaderParam {

inline constexpr std::string_view FXColor = "_FXColor";
inline constexpr std::string_view Offset = "_Offset";
inline constexpr std::string_view Dissolve = "_Dissolve";
inline constexpr std::string_view CloudFlow = "_CloudFlow";
inline constexpr std::string_view GroundTint = "_GroundTint";

}  // namespace hexfief::ShaderParam
