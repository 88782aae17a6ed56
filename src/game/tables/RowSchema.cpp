/*
 * Builds a run-time description of every row type from its HEXFIEF_FIELD lines, so that shared
 * code can read and write any table without knowing its type. SchemaOf probes the source lines
 * below HEXFIEF_ROW, and Describe turns each field found into a Column with a getter and setter.
 * RowSchemas builds the list once, and FindRowSchema searches it.
 */
#include "game/tables/RowSchema.h"

#include <algorithm>
#include <utility>

#include "game/tables/Rows.h"

namespace hexfief {
namespace {

/// How far below its HEXFIEF_ROW a row type may declare fields.
constexpr int kRowLines = 96;

template <class Type>
struct Stored {
    using As = Type;
    static const EnumTable* Names() { return nullptr; }
};

template <NamedEnum E>
struct Stored<E> {
    using As = int;
    static const EnumTable* Names() { return &EnumTable::Of<E>(); }
};

// Names() is inherited from the element's Stored<E>, so the array shares its enumeration's table.
template <NamedEnum E>
struct Stored<std::vector<E>> : Stored<E> {
    using As = std::vector<int>;
};

template <class To, class From>
To Convert(From value) {
    if constexpr (std::is_same_v<To, From>) {
        return value;
    } else if constexpr (std::is_scalar_v<To>) {
        return static_cast<To>(value);
    } else {
        To elements;
        // Goes element by element because a vector of an enumeration and a vector of int are
        // unrelated types.
        for (const auto element : value) elements.push_back(static_cast<To::value_type>(element));
        return elements;
    }
}

template <class Row, class Type>
Column Describe(RowField<Row, Type> field) {
    using As = Stored<Type>::As;
    const auto member = field.member;
    return {field.name, As{}, Stored<Type>::Names(),
            [member](const IRow& row) -> ColumnValue { return Convert<As>(static_cast<const Row&>(row).*member); },
            [member](IRow& row, ColumnValue&& cell) {
                // std::get throws if the cell holds another kind: an int given to a float column
                // is not widened.
                static_cast<Row&>(row).*member = Convert<Type>(std::get<As>(std::move(cell)));
            }};
}

template <class Row, int Line>
void AddFieldOnLine(RowSchema& schema) {
    // Field has an overload only for a line that declares a field, so blank and comment lines are
    // passed over.
    if constexpr (requires { Row::Field(FieldLine<Line>{}); }) {
        schema.fields.push_back(Describe(Row::Field(FieldLine<Line>{})));
    }
}

template <class Row>
RowSchema SchemaOf() {
    RowSchema schema{Row::kFile,
                     {Describe(RowField<IRow, std::string>{"id", &IRow::id})},
                     []() -> std::shared_ptr<IRow> { return std::make_shared<Row>(); },
                     []() -> std::unique_ptr<ITable> { return std::make_unique<Table<Row>>(); }};
    [&]<int... Offset>(std::integer_sequence<int, Offset...>) {
        (AddFieldOnLine<Row, Row::kFirstLine + Offset>(schema), ...);
    }(std::make_integer_sequence<int, kRowLines>{});
    return schema;
}

template <class... Rows>
std::vector<RowSchema> SchemasOf() {
    return {SchemaOf<Rows>()...};
}

}  // namespace

// Without "Data" in the name, rfind gives npos and substr keeps it whole: "PopupText" stays
// "PopupText".
std::string_view RowSchema::Name() const { return file.substr(0, file.rfind("Data")); }

const Column* RowSchema::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Column::name);
    return found == fields.end() ? nullptr : &*found;
}

std::span<const RowSchema> RowSchemas() {
    // Static, so the spans and pointers handed out stay valid for the run.
    static const auto schemas =
        SchemasOf<ActiveSkillDataRow, AffinityDataRow, BuildingDataRow, CombatMapDataRow, CombatUnitDataRow,
                  ConfigDataRow, DomainObjectDataRow, EnemyTroopDataRow, FTUEDataRow, FTUETextRow, GachaDataRow,
                  HeroDataRow, HeroLevelUpDataRow, LanguageDataRow, LordLevelDataRow, MapObjectDataRow, MonsterDataRow,
                  OutpostDataRow, PassiveSkillDataRow, PopupTextRow, QuestBattleUnitDataRow, QuestDataRow, SpawnDataRow,
                  SpellcardDataRow, StageDataRow, StartingUnitDataRow, TacticDataRow, TerrainTileDataRow, TextDataRow,
                  UnitDataRow, UnitDestroyGachaDataRow>();
    return schemas;
}

const RowSchema* FindRowSchema(std::string_view file) {
    const auto schemas = RowSchemas();
    const auto found = std::ranges::find(schemas, file, &RowSchema::file);
    return found == schemas.end() ? nullptr : &*found;
}

}  // namespace hexfief
