#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Codecs.h"

namespace hexfief {

/// One field of a type, as its `Describe` states it.
struct FieldSchema {
    /// What can be done with a value of the field's type.
    struct Operations {
        const std::type_info& type;
        void (*read)(const Json&, void* value, Reader&);
        void (*copy)(const void* from, void* to);
        void (*remap)(void* value, const CloneMap&);
    };

    /// Content must give it.
    FieldSchema& Required() {
        required = true;
        return *this;
    }
    /// Its text, or each text of its list, names something of that kind ("sound", "row:Text"); the bake checks it.
    FieldSchema& Names(std::string_view kind) {
        namedKind = kind;
        return *this;
    }

    std::string_view name;
    const Operations* operations;
    /// The field's address within an object of the type.
    std::function<void*(void*)> locate;
    bool required = false;
    /// It sets other fields, which the content may then set again.
    bool readFirst = false;
    std::string_view namedKind;
};

/// An operation that content can bind, to a button for one.
struct ActionSchema {
    std::string_view name;
    /// Reads the argument, and gives the call to make on an object of the type.
    std::function<std::function<void(void*)>(const Json&, Reader&)> bind;
};

/// The fields and actions of a type: the one statement that serves loading, cloning and checking.
struct TypeSchema {
    const FieldSchema* FindField(std::string_view name) const;
    const ActionSchema* FindAction(std::string_view name) const;

    /// Fails on an unknown field and on a required one that is not given.
    void Read(const Json& json, void* object, Reader& reader) const;
    void Copy(const void* from, void* to) const;
    void Remap(void* object, const CloneMap& clones) const;
    /// Adds the fields and actions of a base class.
    void Inherit(const TypeSchema& base, void* (*toBase)(void*));

    std::vector<FieldSchema> fields;
    std::vector<ActionSchema> actions;
};

template <class T>
const TypeSchema& SchemaOf();

template <class V>
inline constexpr FieldSchema::Operations kFieldOperations{
    typeid(V),
    [](const Json& json, void* value, Reader& reader) { reader.Read(json, *static_cast<V*>(value)); },
    [](const void* from, void* to) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
    [](void* value, const CloneMap& clones) { RemapValue(*static_cast<V*>(value), clones); },
};

/// What a type's `static void Describe(Schema<T>&)` fills in.
template <class T>
class Schema : public TypeSchema {
public:
    /// Any type with a `Codec`: numbers, text, named enumerations, vectors, colours, curves, `Ref`, `Asset`, `Prefab`,
    /// `Binding`, structs with a `Describe`, and lists, maps and optionals of those.
    template <class V, class Class>
    FieldSchema& Field(std::string_view name, V Class::* member) {
        const auto locate = [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); };
        return fields.emplace_back(name, &kFieldOperations<V>, locate);
    }

    /// A method with no parameter, or with one that content gives.
    template <class Class, class... Parameter>
        requires(sizeof...(Parameter) <= 1)
    void Action(std::string_view name, void (Class::*method)(Parameter...)) {
        actions.emplace_back(name, [method]([[maybe_unused]] const Json& json, [[maybe_unused]] Reader& reader) {
            return [method, ... argument = reader.Read<std::decay_t<Parameter>>(json)](void* object) {
                (static_cast<T*>(object)->*method)(argument...);
            };
        });
    }

    /// Takes over the fields and actions of a base class. A type without its own `Describe` does so by itself.
    template <class Parent>
    void Base() {
        Inherit(SchemaOf<Parent>(),
                [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); });
    }
};

template <class T>
const TypeSchema& SchemaOf() {
    static const TypeSchema schema = []<class Described>(void (*describe)(Schema<Described>&)) {
        Schema<T> filled;
        if constexpr (std::is_same_v<Described, T>) {
            describe(filled);
        } else {
            filled.template Base<Described>();
        }
        return filled;
    }(&T::Describe);
    return schema;
}

template <class T>
    requires requires { &T::Describe; }
struct Codec<T> {
    static void Read(const Json& json, T& value, Reader& reader) { SchemaOf<T>().Read(json, &value, reader); }
    static void Remap(T& value, const CloneMap& clones) { SchemaOf<T>().Remap(&value, clones); }
};

}  // namespace hexfief
