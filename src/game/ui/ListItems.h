#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Prefab.h"

namespace hexfief {

/// Appends an item that is named after its template and its position, "ItemUnit0", so that a tutorial step can name it.
template <class Item>
Ref<Item> AddListItem(const Prefab& item, Ref<GameObject> list) {
    const int position = list->ChildCount();
    const Ref<GameObject> clone = Instantiate(item.Get(), list);
    clone->SetName(clone->Name() + ToText(position));
    return clone->Get<Item>();
}

}  // namespace hexfief
