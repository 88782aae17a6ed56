#pragma once

#include "engine/scene/Prefab.h"

namespace hexfief {

/// The copies of one effect's template. An inactive copy is free, so hiding an effect hands it back.
class EffectPool {
public:
    /// The first free copy, or a new one, as the last child of `parent`. It is still inactive.
    Ref<GameObject> Take(const Prefab& prefab, Ref<GameObject> parent) {
        std::erase(copies, nullptr);
        const auto isFree = [](Ref<GameObject> copy) { return !copy->ActiveSelf() && !copy->IsDoomed(); };
        if (const auto free = std::ranges::find_if(copies, isFree); free != copies.end()) {
            (*free)->SetParent(parent, false);
            return *free;
        }
        return copies.emplace_back(Instantiate(prefab, parent, [](GameObject& copy) { copy.SetActive(false); }));
    }

private:
    std::vector<Ref<GameObject>> copies;
};

}  // namespace hexfief
