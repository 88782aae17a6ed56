/*
 * Keeps one table per row schema in a single global database, found by file name. It starts with
 * empty tables, so lookups have something to return before loading. Init then reads and
 * unscrambles every file into a separate set and puts that in place as a whole.
 */
#include "game/tables/LocalDb.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "game/tables/TableFormatter.h"

namespace hexfief::LocalDb {
namespace {

using Tables = std::unordered_map<std::string_view, std::unique_ptr<ITable>>;

struct Database {
    Database() {
        for (const RowSchema& schema : RowSchemas()) tables[schema.file] = schema.makeTable();
    }

    Tables tables;
    bool isInitialized = false;
};

std::unique_ptr<ITable> Load(const RowSchema& schema, std::string_view key) try {
    auto bytes = Assets::ReadBytes(TableFormatter::kKind, schema.file);
    if (!bytes) throw TableError("the file is missing");
    return TableFormatter::Read(schema, TableFormatter::Scramble(std::move(*bytes), key));
} catch (const TableError& error) {
    throw TableError(Format("{0}/{1}: {2}", TableFormatter::kKind, schema.file, error.what()));
}

}  // namespace

void Init() {
    Database& database = Global<Database>();
    if (database.isInitialized) return;

    const auto key = Assets::Setting(TableFormatter::kKeySetting).get<std::string>();
    // Filled apart from the database: if any Load throws, the empty tables stay, the flag stays
    // false and a later Init starts over.
    Tables loaded;
    for (const RowSchema& schema : RowSchemas()) loaded[schema.file] = Load(schema, key);
    // Destroys the earlier tables, so a pointer or reference to a table obtained before this point
    // must not be used afterwards.
    database.tables = std::move(loaded);
    database.isInitialized = true;
}

bool IsInitialized() { return Global<Database>().isInitialized; }

ITable* TryGetTableByName(std::string_view file) {
    const Tables& tables = Global<Database>().tables;
    const auto found = tables.find(file);
    return found == tables.end() ? nullptr : found->second.get();
}

}  // namespace hexfief::LocalDb
