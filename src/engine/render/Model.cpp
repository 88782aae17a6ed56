/*
 * Carries boxes through matrices and reads baked models, rebuilding the box from the vertices
 * because the baked form holds only the two arrays.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"

namespace hexfief {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box holds the extreme floats, so its size would overflow below.
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Extents();
    // Absolute columns give the half size of the enclosing box without visiting eight corners: (1,
    // 2, 0) turned 90 degrees about z becomes (2, 1, 0).
    const Vec3 extents(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {center - extents, center + extents};
}

std::shared_ptr<const Model> Model::Load(const std::string& address) {
    const auto bytes = Assets::ReadBytes(kKind, address);
    return bytes ? std::make_shared<const Model>(FromBytes(*bytes)) : nullptr;
}

Model Model::FromBytes(std::string_view bytes) {
    const auto take = [&]<class T>(std::vector<T>& into, std::size_t count) {
        // Dividing keeps a huge count from overflowing a product.
        if (bytes.size() / sizeof(T) < count) throw std::runtime_error("a baked model is cut short");
        into.resize(count);
        std::ranges::copy(bytes.substr(0, count * sizeof(T)), reinterpret_cast<char*>(into.data()));
        bytes.remove_prefix(count * sizeof(T));
    };
    Model model;
    std::vector<std::uint32_t> counts;
    take(counts, 2);
    take(model.vertices, counts[0]);
    take(model.indices, counts[1]);
    for (const ModelVertex& vertex : model.vertices) model.bounds.Enclose(vertex.position);
    return model;
}

}  // namespace hexfief
