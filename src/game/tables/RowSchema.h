#pragma once

#include <functional>
#include <span>
#include <variant>

#include "engine/core/Enum.h"
#include "game/tables/Table.h"

namespace hexfief {

/// A field's value in one of the kinds that a table file can store. An enumeration travels as its number.
using ColumnValue =
    std::variant<int, float, bool, std::string, std::vector<int>, std::vector<float>, std::vector<std::string>>;

struct Column {
    std::string_view name;
    /// The field's default, which also tells its kind.
    ColumnValue blank;
    /// Set for an enumeration or an array of one.
    const EnumTable* names = nullptr;
    std::function<ColumnValue(const IRow&)> get;
    /// Takes a cell of the kind of `blank`.
    std::function<void(IRow&, ColumnValue&&)> set;
};

/// A row type as seen by code that serves all of them, gathered from the type's HEXFIEF_FIELD lines.
struct RowSchema {
    /// "HeroData"
    std::string_view file;
    /// In stored order; the first is `id`.
    std::vector<Column> fields;
    std::shared_ptr<IRow> (*makeRow)();
    std::unique_ptr<ITable> (*makeTable)();

    /// "Hero": the table's name in content/tables and in references to its rows.
    std::string_view Name() const;
    /// Null for an unknown name.
    const Column* FindField(std::string_view name) const;
};

/// Every row type, in the order in which the tables load.
std::span<const RowSchema> RowSchemas();

/// Null for an unknown file.
const RowSchema* FindRowSchema(std::string_view file);

}  // namespace hexfief
