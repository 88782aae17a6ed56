#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace hexfief {

class Texture;

/// Named values for a shader or a renderer. A name that nothing reads is harmless.
/// `Global<Material>()` holds the values that every shader sees unless its own material has the name.
class Material {
public:
    using Bytes = std::vector<std::byte>;
    using Property = std::variant<Vec4, Mat4, std::shared_ptr<const Texture>, Bytes>;

    /// Also serves `int` and `bool` uniforms.
    void SetFloat(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void SetVector(std::string_view name, const Vec4& value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value.ToVec4()); }
    void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
    /// For a sampler or a compute shader's image.
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) { Set(name, std::move(texture)); }
    /// The contents of the storage block of that name.
    void SetBuffer(std::string_view name, std::span<const std::byte> data) {
        Set(name, Bytes(data.begin(), data.end()));
    }

    float GetFloat(std::string_view name, float fallback = 0) const;
    Vec4 GetVector(std::string_view name, const Vec4& fallback = Vec4(0)) const;
    Color GetColor(std::string_view name, const Color& fallback = {1, 1, 1, 1}) const;
    /// Null when the name is not set.
    const Property* Find(std::string_view name) const;
    bool IsEmpty() const { return properties.empty(); }

private:
    void Set(std::string_view name, Property value);

    std::vector<std::pair<std::string, Property>> properties;
};

}  // namespace hexfief
