/*
 * Turns the YAML rows of the table sources into typed rows, and lets the rule checks look rows up
 * and report faults. Reading comes first: ReadRow fills a row column by column, files it in its
 * table, notes where it was written and announces it to the job. The checks then rest on that
 * state, since NeedRow asks for a row under the same kind that ReadRow announced.
 */
#include "bake/tables/TableSet.h"

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "game/tables/HeroRows.h"
#include "game/tables/TextRows.h"

namespace hexfief {
namespace {

constexpr int kFirstEnemyHero = 1000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The alternative that the blank holds is the one read into, so a column's blank must already be
// of the column's type. Enum names are stored as numbers.
ColumnValue ReadValue(const Column& field, const Json& json, Reader& reader) {
    ColumnValue cell = field.blank;
    if (!field.names) {
        std::visit([&](auto& value) { reader.Read(json, value); }, cell);
    } else if (auto* list = std::get_if<std::vector<int>>(&cell)) {
        for (const Json& name : ExpectList(json, reader)) list->push_back(ReadEnum(name, *field.names, reader));
    } else {
        cell = ReadEnum(json, *field.names, reader);
    }
    return cell;
}

/// All three text tables can be written with `en` and `kr`.
const Column* FindColumn(const RowSchema& schema, std::string_view key) {
    if (schema.file == PopupTextRow::kFile && key == "en") key = "popupTextEng";
    if (schema.file == PopupTextRow::kFile && key == "kr") key = "popupTextKor";
    // A row's id is its key in the map, so an `id` written among the fields is refused as unknown.
    return key == "id" ? nullptr : schema.FindField(key);
}

}  // namespace

TableSet::TableSet(BakeJob& job) : job(job) {
    for (const RowSchema& schema : RowSchemas()) tables[schema.file] = schema.makeTable();
}

void TableSet::Read(const RowSchema& schema, const FilePath& file) {
    for (const Json& document : LoadYaml(file)) {
        // Thrown outside job.Try, so it ends the reading of this file, while a fault in a row is
        // met inside that row's own Try.
        if (!document.is_object() && !document.is_null()) throw ContentError(file, "expected a map of ids to rows");
        for (const Entry& row : Entries(document)) {
            job.Try([&] { ReadRow(schema, row.key, row.value, Where(document, row.key)); });
        }
    }
}

void TableSet::ReadRow(const RowSchema& schema, const std::string& id, const Json& fields, const std::string& where) {
    ITable& table = *tables.at(schema.file);
    Reader reader(where);
    if (const IRow* earlier = table.Get(id)) reader.Fail(Format("the id '{0}' is taken at {1}", id, PlaceOf(earlier)));
    if (!fields.is_object()) reader.Fail("expected a map of fields");

    const std::shared_ptr<IRow> row = schema.makeRow();
    if (std::string like; reader.ReadKey(fields, "like", like)) {
        const IRow* model = table.Get(like);
        if (!model) reader.Fail(Format("no earlier row is called '{0}'", like));
        for (const Column& field : schema.fields) field.set(*row, field.get(*model));
    }
    row->id = id;
    for (const auto& [key, value] : Entries(fields)) {
        if (key == "like") continue;
        reader.At(fields, key);
        const Column* field = FindColumn(schema, key);
        if (!field) reader.Fail(Format("{0} has no field '{1}'", schema.Name(), key));
        // ReadValue starts from the blank and not from what the row holds, so a list written
        // beside `like` replaces the model's list instead of extending it.
        field->set(*row, ReadValue(*field, value, reader));
    }
    // Reached only once all the fields are read, so a row that fails leaves nothing in the table.
    table.Add(id, row);
    places[row.get()] = where;
    job.Provide(RowKind(schema), id);
}

int TableSet::ConfigInt(std::string_view key) const {
    const auto* row = Find<ConfigDataRow>(key);
    return row ? ParseInt(row->value).value_or(0) : 0;
}

void TableSet::Expect(const IRow* row, bool holds, std::string_view reason) {
    if (!holds) job.Error(PlaceOf(row), row ? Format("{0}: {1}", row->id, reason) : std::string(reason));
}

void TableSet::Need(const IRow* row, std::string_view kind, const std::string& name) {
    Expect(row, !name.empty(), Format("names no {0}", kind));
    job.Require(kind, name, PlaceOf(row));
}

void TableSet::NeedTemplate(const IRow* row, const std::string& address) { Need(row, Prefab::kKind, address); }

void TableSet::NeedSprites(const IRow* row, std::initializer_list<std::string> addresses) {
    for (const std::string& address : addresses) Need(row, Sprite::kKind, address);
}

void TableSet::NeedNameAndDesc(const IRow* row) {
    NeedRow<LanguageDataRow>(row, row->id + "_name");
    NeedRow<LanguageDataRow>(row, row->id + "_desc");
}

// The first run of digits in the id is its number: "h1003_2" gives 1003, an enemy's, and "h12"
// gives 12, a player's. An id whose number cannot be parsed counts as 0, so as a player's.
void TableSet::NeedHero(const IRow* row, const std::string& id, bool enemy) {
    NeedRow<HeroDataRow>(row, id);
    const auto digits = std::ranges::find_if(id, IsDigit);
    const int number = ParseInt(std::string(digits, std::find_if_not(digits, id.end(), IsDigit))).value_or(0);
    Expect(row, (number >= kFirstEnemyHero) == enemy,
           Format(enemy ? "{0} must be numbered from {1}, as enemies are" : "{0} is numbered as an enemy, from {1}", id,
                  kFirstEnemyHero));
}

std::string TableSet::RowKind(const RowSchema& schema) { return Format("{0} row", schema.Name()); }

// Throws for a row that ReadRow did not file, so checks must pass rows of this set or null.
std::string TableSet::PlaceOf(const IRow* row) const { return row ? places.at(row) : "content/tables"; }

}  // namespace hexfief
