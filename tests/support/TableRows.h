#pragma once

#include "game/tables/TD.h"

// Tests start from the shipped tables and change what they need. The changes end with the test's app.
namespace hexfief {

/// The row with that id, to write to; a blank one is appended if there is none.
/// `EditRow<HeroDataRow>("hero_1").health = 50;`
template <class Row>
Row& EditRow(const std::string& id) {
    LocalDb::Init();
    Table<Row>& table = LocalDb::GetTable<Row>();
    if (!table.Get(id)) {
        auto row = std::make_shared<Row>();
        row->id = id;
        table.Add(id, std::move(row));
    }
    return static_cast<Row&>(*table.Get(id));
}

/// Empties a table, for a test that wants only its own rows in it.
template <class Row>
void ClearRows() {
    LocalDb::Init();
    LocalDb::GetTable<Row>().Clear();
}

inline void SetConfig(const std::string& key, std::string value) {
    EditRow<ConfigDataRow>(key).value = std::move(value);
}

}  // namespace hexfief
