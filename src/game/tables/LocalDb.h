#pragma once

#include "game/tables/Table.h"

/// The table database. Before Init every table is empty.
namespace hexfief::LocalDb {

/// Loads all tables, once. Throws TableError if one is missing or damaged, and then none of them is loaded.
void Init();
bool IsInitialized();

/// The table stored in that file, such as "HeroData"; null for an unknown name.
ITable* TryGetTableByName(std::string_view file);

template <class Row>
Table<Row>& GetTable() {
    return static_cast<Table<Row>&>(*TryGetTableByName(Row::kFile));
}

/// The row with that id, or null.
template <class Row>
const Row* GetData(std::string_view rowId) {
    return static_cast<const Row*>(GetTable<Row>().Get(rowId));
}

/// The row at that position in the file, or null.
template <class Row>
const Row* GetData(int index) {
    return GetTable<Row>().GetFromIndex(index);
}

/// All rows in file order: `for (const QuestDataRow* quest : LocalDb::GetEnumerable<QuestDataRow>())`.
template <class Row>
const RowList<Row>& GetEnumerable() {
    return GetTable<Row>().Rows();
}

}  // namespace hexfief::LocalDb
