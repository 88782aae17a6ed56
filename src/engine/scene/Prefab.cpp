/*
 * Keeps loaded templates by address and makes live objects from them. `LoadTemplate` builds a tree
 * once and later hands out the same handle; the `Instantiate` functions pass it to
 * `TemplateBuilder::Clone`.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/World.h"

namespace hexfief {
namespace {

struct LoadedTemplates {
    std::unordered_map<std::string, Ref<GameObject>> byAddress;
};

}  // namespace

Ref<GameObject> LoadTemplate(const std::string& address) {
    auto& loaded = Global<LoadedTemplates>().byAddress;
    // An empty handle counts as not loaded, so a released template is built afresh. A missing
    // document is not remembered and is looked for again on the next call.
    if (const auto known = ValueOr(loaded, address)) return known;
    const auto document = Assets::ReadData(Prefab::kKind, address);
    if (!document) return {};
    Reader reader(address);
    const Ref<GameObject> built = TemplateBuilder::Build(*document, reader);
    return loaded[address] = built;
}

void ReadTemplateAhead(const std::string& address) {
    if (!ValueOr(Global<LoadedTemplates>().byAddress, address)) Assets::ReadAhead(Prefab::kKind, address);
}

void ReleaseTemplate(const std::string& address) {
    // Leaves an empty handle in the table. For an address that was never loaded, `Destroy` gets an
    // empty handle and does nothing.
    Destroy(std::exchange(Global<LoadedTemplates>().byAddress[address], {}));
}

Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<GameObject> parent,
                            const std::function<void(GameObject&)>& prepare) {
    return TemplateBuilder::Clone(*original, parent ? *parent : Global<World>().ActiveScene(), prepare);
}

Ref<GameObject> InstantiateAt(Ref<GameObject> original, Vec3 position, Ref<GameObject> parent) {
    // Placed in `prepare`, so that the clone's hooks already see it at its position.
    return Instantiate(original, parent, [position](GameObject& clone) { clone.SetPosition(position); });
}

Ref<GameObject> Prefab::Get() const {
    if (address.empty()) return {};
    const auto loaded = LoadTemplate(address);
    if (!loaded) Assets::LogMissing(kKind, address);
    return loaded;
}

void Codec<Prefab>::Read(const Json& json, Prefab& value, Reader& reader) {
    value = Prefab(reader.Read<std::string>(json));
    // Has an effect when the reader was given requirements; the readers that load content here
    // have none.
    reader.Require(Prefab::kKind, value.Address());
}

}  // namespace hexfief
