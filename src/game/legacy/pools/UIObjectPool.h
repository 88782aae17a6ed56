#pragma once

#include "engine/scene/Prefab.h"

namespace hexfief {

/// Clones of one UI component. The pool neither parents, shows nor hides them: its two hooks do that where wanted.
template <class T>
class UIObjectPool {
public:
    UIObjectPool(Ref<GameObject> parentTransform, Ref<T> prefab, bool isCacheRentedObj = false)
        : Root(parentTransform), prefab(prefab) {
        if (isCacheRentedObj) RentedObject.emplace();
    }

    /// The one that has waited longest, or a new one.
    Ref<T> Rent() {
        // One that went with its scene while it waited cannot be rented again.
        std::erase(stored, nullptr);
        const Ref<T> instance = stored.empty() ? Instantiate(prefab) : stored.front();
        std::erase(stored, instance);
        if (RentedObject) RentedObject->push_back(instance);
        if (BeforeRent) BeforeRent(*instance);
        return instance;
    }

    void Return(Ref<T> instance) {
        if (RentedObject) std::erase(*RentedObject, instance);
        if (!instance) return;
        if (BeforeReturn) BeforeReturn(*instance);
        stored.push_back(instance);
    }

    /// Only for a pool that keeps its rented objects.
    void ReturnAll() {
        for (const Ref<T>& instance : RentedObject.value_or(std::vector<Ref<T>>())) Return(instance);
    }

    size_t Count() const { return stored.size(); }

    const Ref<GameObject> Root;
    std::optional<std::vector<Ref<T>>> RentedObject;
    std::function<void(T&)> BeforeRent, BeforeReturn;

private:
    Ref<T> prefab;
    std::vector<Ref<T>> stored;
};

}  // namespace hexfief
