/*
 * Applies a type's field list to untyped objects, for reading content, copying and remapping
 * references. Each field finds its own address and brings operations for its value type, so the
 * loops here need no knowledge of the type. Inherited entries work on a derived object by first
 * converting its pointer to the base.
 */
#include "engine/scene/Schema.h"

#include "engine/core/Format.h"

namespace hexfief {
namespace {

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

// Only the values of a map are checked, not its keys: `{"a": ["x", "y"]}` requires x and y.
void RequireNames(const Json& json, std::string_view kind, Reader& reader) {
    if (json.is_primitive()) return reader.Require(kind, reader.Read<std::string>(json));
    for (const auto& [key, value] : Entries(json)) RequireNames(value, kind, reader);
    for (size_t i = 0; json.is_array() && i < json.size(); ++i) RequireNames(json[i], kind, reader);
}

}  // namespace

const FieldSchema* TypeSchema::FindField(std::string_view name) const { return FindNamed(fields, name); }
const ActionSchema* TypeSchema::FindAction(std::string_view name) const { return FindNamed(actions, name); }

void TypeSchema::Read(const Json& json, void* object, Reader& reader) const {
    if (!json.is_object() && !json.is_null()) reader.Fail("expected a map of fields, not " + json.dump());
    for (const FieldSchema& field : fields) {
        // A null counts as not given.
        if (field.required && (!json.contains(field.name) || json[field.name].is_null())) {
            reader.Fail(Format("the field '{0}' is required", field.name));
        }
        // These fields go ahead of the rest whatever their place in the content, so that a value
        // given beside a style overrides the style's.
        if (field.readFirst && json.contains(field.name)) {
            reader.At(json, field.name);
            field.operations->read(json[field.name], field.locate(object), reader);
        }
    }
    for (const auto& [key, value] : Entries(json)) {
        reader.At(json, key);
        const FieldSchema* field = FindField(key);
        if (!field) reader.Fail(Format("unknown field '{0}'", key));
        // Reading such a field again here would overwrite values already set from the content.
        if (!field->readFirst) field->operations->read(value, field->locate(object), reader);
        if (!field->namedKind.empty()) RequireNames(value, field->namedKind, reader);
    }
}

void TypeSchema::Copy(const void* from, void* to) const {
    for (const FieldSchema& field : fields) {
        field.operations->copy(field.locate(const_cast<void*>(from)), field.locate(to));
    }
}

void TypeSchema::Remap(void* object, const CloneMap& clones) const {
    for (const FieldSchema& field : fields) field.operations->remap(field.locate(object), clones);
}

// The new entries refer to those of `base` instead of copying them, so `base` must outlive this
// schema and its lists must not change afterwards. `SchemaOf` meets this with static schemas.
void TypeSchema::Inherit(const TypeSchema& base, void* (*toBase)(void*)) {
    for (const FieldSchema& field : base.fields) {
        fields.emplace_back(field).locate = [&field, toBase](void* object) { return field.locate(toBase(object)); };
    }
    for (const ActionSchema& action : base.actions) {
        actions.emplace_back(action.name, [&action, toBase](const Json& json, Reader& reader) {
            // The argument is read once, when the action is bound; the pointer is converted at
            // each call.
            return [call = action.bind(json, reader), toBase](void* object) { call(toBase(object)); };
        });
    }
}

}  // namespace hexfief
