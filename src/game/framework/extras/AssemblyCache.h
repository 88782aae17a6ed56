#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Schema.h"
#include "game/framework/NDebug.h"

namespace hexfief {

struct Assembly;

/// A type that has been entered in the registry. Its members are the fields of its `Describe`.
struct RegisteredType {
    template <class T>
    static RegisteredType Of(bool isPublic = true) {
        return {TypeName(typeid(T)), isPublic, &SchemaOf<T>()};
    }

    std::string fullName;
    bool isPublic = true;
    const TypeSchema* schema = nullptr;
    const Assembly* assembly = nullptr;
};

/// A named module of types.
struct Assembly {
    std::string name;
    std::vector<RegisteredType> types;
};

/// Finds registered types by name, and remembers what it has found and who has asked.
namespace AssemblyCache {

using Type = const RegisteredType*;
using Types = std::vector<Type>;

/// Enters a module in the registry, for the rest of the run.
const Assembly& Register(std::string name, std::vector<RegisteredType> types);
/// The modules that were registered when this was first asked.
const std::vector<const Assembly*>& CurDomainAssems();

/// Each of these gives a type that was found before without looking again, and null when there is none.
Type TryGet(const std::string& name);
Type GetType(const std::string& typeName);
/// Looks in the module of `t` first.
Type GetType(Type t, const std::string& typeName, bool nocache = false);
Type GetExportedType(const std::string& typeName);
/// By "Type, Module".
Type GetAQType(const std::string& aqType, bool withCurDomains = false);

/// Those of its module.
Types GetTypes(Type t);
Types GetTypesWithCaller(const Assembly& assembly, const std::string& caller);
/// Without a caller the public types; with one, all of them.
Types ExportedTypesWithCaller(const Assembly& assembly, const std::string& caller);
inline Types GetTypes(const Assembly& assembly, Type caller = nullptr) {
    return GetTypesWithCaller(assembly, caller ? caller->fullName : "");
}
inline Types ExportedTypes(const Assembly& assembly, Type caller = nullptr) {
    return ExportedTypesWithCaller(assembly, caller ? caller->fullName : "");
}
/// The names of the modules that it has asked about.
std::vector<std::string> AssembliesOfCaller(const std::string& caller);
void ForEachAssemblyExported(const std::function<void(Type)>& doer);

/// A field of that name and type; without one it logs an error and gives the empty value.
template <class T, class Object>
T GetMemberValue(Object& obj, std::string_view inName) {
    const FieldSchema* member = SchemaOf<Object>().FindField(inName);
    if (member && member->operations->type == typeid(T)) return *static_cast<T*>(member->locate(&obj));
    NDebug::LogErrorFormat("not found member : {0}", inName);
    return {};
}

}  // namespace AssemblyCache
}  // namespace hexfief
