/*
 * Reads JSON values into the engine's basic types, checking the form of each before it is
 * converted. Whatever does not match goes to `reader.Fail`, and the code behind a check relies on
 * that call not returning. Compound types read their parts through the reader again, so a wrong
 * element is reported by the codec of the element.
 */
#include "engine/scene/Codecs.h"

#include "engine/core/Format.h"

namespace hexfief {
namespace {

template <class V>
V ReadVector(const Json& json, Reader& reader) {
    using Scalar = typename V::value_type;
    // One number fills all axes: 2 gives (2, 2, 2) for a Vec3. A list must have exactly as many
    // numbers as the vector has axes.
    if (json.is_number()) return V(reader.Read<Scalar>(json));
    const auto parts = reader.Read<std::array<Scalar, V::length()>>(json);
    V vector;
    for (int axis = 0; axis < V::length(); ++axis) vector[axis] = parts[axis];
    return vector;
}

}  // namespace

void Codec<bool>::Read(const Json& json, bool& value, Reader& reader) {
    if (!json.is_boolean()) reader.Fail("expected true or false, not " + json.dump());
    value = json;
}

void Codec<int>::Read(const Json& json, int& value, Reader& reader) {
    // A number written as 2.0 is stored as floating point and fails here, even though its value is
    // whole.
    if (!json.is_number_integer()) reader.Fail("expected a whole number, not " + json.dump());
    value = json;
}

void Codec<float>::Read(const Json& json, float& value, Reader& reader) {
    if (!json.is_number()) reader.Fail("expected a number, not " + json.dump());
    value = json;
}

void Codec<std::string>::Read(const Json& json, std::string& value, Reader& reader) {
    // Besides numbers, true and false are taken as their text, and null as empty text. Only lists
    // and maps fail.
    if (json.is_structured()) reader.Fail("expected text, not " + json.dump());
    value = json.is_string() ? json.get<std::string>() : json.is_null() ? "" : json.dump();
}

void Codec<Vec2>::Read(const Json& json, Vec2& value, Reader& reader) { value = ReadVector<Vec2>(json, reader); }
void Codec<Vec3>::Read(const Json& json, Vec3& value, Reader& reader) { value = ReadVector<Vec3>(json, reader); }
void Codec<Vec4>::Read(const Json& json, Vec4& value, Reader& reader) { value = ReadVector<Vec4>(json, reader); }
void Codec<Vec2i>::Read(const Json& json, Vec2i& value, Reader& reader) { value = ReadVector<Vec2i>(json, reader); }
void Codec<Vec3i>::Read(const Json& json, Vec3i& value, Reader& reader) { value = ReadVector<Vec3i>(json, reader); }
void Codec<Json>::Read(const Json& json, Json& value, Reader&) { value = json; }

void Codec<Color>::Read(const Json& json, Color& value, Reader& reader) {
    const auto pieces = Split(reader.Read<std::string>(json), '/');
    const std::string& name = pieces[0];
    const auto color = Color::Parse(name.starts_with('#') ? name : Assets::Setting("palette").value(name, ""));
    // Both the colour and the alpha must be readable before the next line dereferences them.
    if (!color || (pieces.size() > 1 && !ParseFloat(pieces[1]))) reader.Fail("unknown colour " + json.dump());
    value = pieces.size() > 1 ? color->WithAlpha(*ParseFloat(pieces[1])) : *color;
}

// A single key with slopes makes the whole curve count as written out, and keys of two numbers in
// it get slopes of 0. So [[0, 0], [1, 1, 0, 2]] starts flat, while [[0, 0], [1, 1]] goes to
// Curve::Through for its slopes.
void Codec<Curve>::Read(const Json& json, Curve& value, Reader& reader) {
    std::vector<Curve::Key> keys;
    bool hasSlopes = false;
    for (auto numbers : reader.Read<std::vector<std::vector<float>>>(json)) {
        if (numbers.size() != 2 && numbers.size() != 4) reader.Fail("a curve's key has two or four numbers");
        // Equal times pass, so two keys may stand at the same moment.
        if (!keys.empty() && numbers[0] < keys.back().time) reader.Fail("a curve's keys must ascend in time");
        hasSlopes |= numbers.size() == 4;
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    value = hasSlopes ? Curve{std::move(keys)} : Curve::Through(std::move(keys));
}

Vec2 ReadPlace(const Json& json, Reader& reader) {
    static const std::unordered_map<std::string, Vec2> kPlaces = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    // Anything but text is read as a vector, so 0.5 means the centre. The lookup below needs text,
    // as the conversion of other JSON to a string would throw.
    if (!json.is_string()) return reader.Read<Vec2>(json);
    const auto found = kPlaces.find(json);
    if (found == kPlaces.end()) reader.Fail("unknown anchor " + json.dump());
    return found->second;
}

Vec4 ReadMargin(const Json& json, Reader& reader) {
    // A lone number has size 1 and so goes to the Vec4 codec, which repeats it for all sides. The
    // pair [10, 20] becomes (10, 20, 10, 20): 10 at left and right, 20 at bottom and top.
    if (json.size() != 2) return reader.Read<Vec4>(json);
    const auto both = reader.Read<Vec2>(json);
    return {both, both};
}

int32_t ReadEnum(const Json& json, const EnumTable& table, Reader& reader) {
    if (const auto value = table.Find(reader.Read<std::string>(json))) return *value;
    // The valid names are gathered only for the message.
    std::vector<std::string> names;
    for (const auto& entry : table.Entries()) names.emplace_back(entry.name);
    reader.Fail(Format("{0} is not one of {1}", json.dump(), Join(names, ", ")));
}

const Json& ExpectList(const Json& json, Reader& reader) {
    // Null passes and is iterated as an empty list, so a vector read from null ends up empty.
    if (!json.is_array() && !json.is_null()) reader.Fail("expected a list, not " + json.dump());
    return json;
}

}  // namespace hexfief
