/*
 * Keeps three records of a table in step: the map that owns the rows, the keys in order added, and
 * the typed row list behind Append and Erase.
 */
#include "game/tables/Table.h"

#include <utility>

namespace hexfief {

const IRow* ITable::Get(std::string_view key) const {
    const auto found = indexedData.find(key);
    return found == indexedData.end() ? nullptr : found->second.get();
}

IRow* ITable::Get(std::string_view key) { return const_cast<IRow*>(std::as_const(*this).Get(key)); }

void ITable::Add(std::string key, std::shared_ptr<IRow> row) {
    const auto [entry, added] = indexedData.try_emplace(std::move(key), std::move(row));
    if (!added) throw TableError("An item with the same key has already been added. Key: " + entry->first);
    // Views the map's copy, as the parameter has been moved from.
    keys.emplace_back(entry->first);
    if (entry->second) Append(entry->second.get());
}

bool ITable::Remove(std::string_view key) {
    const auto found = indexedData.find(key);
    if (found == indexedData.end()) return false;
    // Both lists refer to what the map entry owns, so they are cleaned before it is erased.
    std::erase(keys, found->first);
    Erase(found->second.get());
    indexedData.erase(found);
    return true;
}

void ITable::Clear() {
    for (const auto& [key, row] : indexedData) Erase(row.get());
    keys.clear();
    indexedData.clear();
}

}  // namespace hexfief
