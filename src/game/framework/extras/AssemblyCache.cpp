/*
 * Finds registered types by full name and lists the types of an assembly. Register fills one
 * global Registry that all the lookups share; those by name end in Find, which asks the name cache
 * first and then walks the assemblies in order. The Type pointers handed out lead into the
 * registry's own entries. Registration has to be finished before the first use of CurDomainAssems,
 * which builds its list once and keeps it.
 */
#include "game/framework/extras/AssemblyCache.h"

#include <list>

#include "engine/core/Global.h"

namespace hexfief::AssemblyCache {
namespace {

struct Registry {
    // A list, because types point back to their assembly and callers hold pointers into it:
    // elements stay in place while others are added.
    std::list<Assembly> assemblies;
    std::optional<std::vector<const Assembly*>> curDomainAssems;
    OrderedMap<std::string, Types> dicByAssembly;
    OrderedMap<std::string, OrderedSet<std::string>> dicByCaller;
    OrderedMap<std::string, Type> dicByName;
};

Types Read(const Assembly& assembly, bool onlyPublic) {
    Types types;
    for (const RegisteredType& type : assembly.types) {
        if (type.isPublic || !onlyPublic) types.push_back(&type);
    }
    return types;
}

Type Find(const std::vector<const Assembly*>& assemblies, const std::string& name, bool onlyPublic,
          bool nocache = false) {
    // The cache is not tied to `assemblies`: a name once stored gives the same type whichever list
    // is passed.
    if (const Type known = TryGet(name)) return known;
    for (const Assembly* assembly : assemblies) {
        for (const Type type : Read(*assembly, onlyPublic)) {
            // The first match in the order of the list wins. `nocache` only keeps it from being
            // stored; a name already cached is still answered from there.
            if (type->fullName == name) return nocache ? type : Global<Registry>().dicByName[name] = type;
        }
    }
    return nullptr;
}

}  // namespace

const Assembly& Register(std::string name, std::vector<RegisteredType> types) {
    Assembly& assembly = Global<Registry>().assemblies.emplace_back(std::move(name), std::move(types));
    // Possible only now, when the assembly has reached its final address in the list.
    for (RegisteredType& type : assembly.types) type.assembly = &assembly;
    return assembly;
}

const std::vector<const Assembly*>& CurDomainAssems() {
    Registry& registry = Global<Registry>();
    if (!registry.curDomainAssems) {
        registry.curDomainAssems.emplace();
        for (const Assembly& assembly : registry.assemblies) registry.curDomainAssems->push_back(&assembly);
    }
    return *registry.curDomainAssems;
}

Type TryGet(const std::string& name) { return ValueOr(Global<Registry>().dicByName, name); }

Type GetType(const std::string& typeName) { return Find(CurDomainAssems(), typeName, false); }

Type GetType(Type t, const std::string& typeName, bool nocache) {
    // A copy, so that putting the assembly of `t` in front does not change the shared list. It
    // then occurs twice, and the first place gives it precedence.
    auto assemblies = CurDomainAssems();
    assemblies.insert(assemblies.begin(), t->assembly);
    return Find(assemblies, typeName, false, nocache);
}

Type GetExportedType(const std::string& typeName) { return Find(CurDomainAssems(), typeName, true); }

Type GetAQType(const std::string& aqType, bool withCurDomains) {
    const auto pieces = Split(aqType, ',');
    std::vector<const Assembly*> named;
    for (const Assembly& assembly : Global<Registry>().assemblies) {
        // For "Game.Unit, Core" the pieces are "Game.Unit" and " Core", and the trim lets the
        // second match an assembly named "Core". Without a comma no assembly is picked here.
        if (pieces.size() > 1 && assembly.name == Trim(pieces[1])) named.push_back(&assembly);
    }
    const Type type = Find(named, pieces[0], false);
    return type || !withCurDomains ? type : GetType(pieces[0]);
}

Types GetTypes(Type t) { return Read(*t->assembly, false); }

Types GetTypesWithCaller(const Assembly& assembly, const std::string& caller) {
    if (caller.empty()) return Read(assembly, false);
    Registry& registry = Global<Registry>();
    registry.dicByCaller[caller].insert(assembly.name);
    // Keeps the first list stored under this assembly name; later calls return that one, whoever
    // the caller is.
    return registry.dicByAssembly.try_emplace(assembly.name, Read(assembly, false)).first->second;
}

Types ExportedTypesWithCaller(const Assembly& assembly, const std::string& caller) {
    return caller.empty() ? Read(assembly, true) : GetTypesWithCaller(assembly, caller);
}

std::vector<std::string> AssembliesOfCaller(const std::string& caller) {
    const auto names = ValueOr(Global<Registry>().dicByCaller, caller);
    return {names.begin(), names.end()};
}

void ForEachAssemblyExported(const std::function<void(Type)>& doer) {
    for (const Assembly* assembly : CurDomainAssems()) std::ranges::for_each(Read(*assembly, true), doer);
}

}  // namespace hexfief::AssemblyCache
