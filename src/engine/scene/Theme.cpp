/*
 * Looks up named styles in the theme data, which is read once and shared, and applies them to
 * objects through their schemas.
 */
#include "engine/scene/Theme.h"

#include "engine/core/Format.h"

namespace hexfief::Theme {
namespace {

struct Loaded {
    // Without theme data the sections are empty, so each lookup throws the same error as for an
    // unknown name.
    Json sections = Assets::ReadData(kKind, "main").value_or(Json::object());
};

}  // namespace

const Json& Section(std::string_view name) {
    const Json& sections = Global<Loaded>().sections;
    if (!sections.contains(name)) throw ContentError({}, Format("the theme has no section '{0}'", name));
    return sections[name];
}

void ApplyStyle(std::string_view section, const Json& name, const TypeSchema& schema, void* object, Reader& reader) {
    const Json& styles = Section(section);
    const auto style = styles.find(reader.Read<std::string>(name));
    if (style == styles.end()) reader.Fail(Format("the theme has no {0} style {1}", section, name.dump()));
    schema.Read(*style, object, reader);
}

}  // namespace hexfief::Theme
