#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace hexfief {

/// An axis-aligned box. A new one is empty and encloses nothing.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    void Enclose(const Vec3& point) { Enclose(Bounds{point, point}); }
    void Enclose(const Bounds& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }
    Bounds Transformed(const Mat4& matrix) const;
};

/// What a vertex is made of.
enum class Surface : std::uint8_t {
    Plain,
    Faction1,  ///< its colour is multiplied by "_MaskedColor", so it is authored white or light grey
    Faction2,  ///< likewise with "_2ndMaskedColor"
    Window,    ///< turns to lamplight as "_2ndMaskedEmissionIntensity" goes from 0 to 1
    Water,     ///< ripples and glints
    Glow,      ///< keeps its colour whatever the light
};

struct ModelVertex {
    Vec3 position;
    Vec3 normal;
    /// Opaque: the alpha is not used.
    Color32 color;
    Surface surface = Surface::Plain;
    std::uint8_t padding[3] = {};
};

/// Lit, vertex-coloured triangles. The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to;
/// its back is not drawn. A field holds one as `Asset<Model>`.
struct Model {
    static constexpr std::string_view kKind = "model";
    static std::shared_ptr<const Model> Load(const std::string& address);

    std::vector<ModelVertex> vertices;
    std::vector<std::uint16_t> indices;
    Bounds bounds;

    /// The baked form: the two counts as 32-bit numbers, then both arrays as they lie in memory.
    std::string ToBytes() const {
        const std::uint32_t counts[] = {static_cast<std::uint32_t>(vertices.size()),
                                        static_cast<std::uint32_t>(indices.size())};
        std::string bytes(reinterpret_cast<const char*>(counts), sizeof counts);
        bytes.append(reinterpret_cast<const char*>(vertices.data()), vertices.size() * sizeof(ModelVertex));
        bytes.append(reinterpret_cast<const char*>(indices.data()), indices.size() * sizeof(std::uint16_t));
        return bytes;
    }
    /// Reads the baked form and works out `bounds`; throws when the sizes do not add up.
    static Model FromBytes(std::string_view bytes);
};

}  // namespace hexfief
