#pragma once

#include "bake/Baker.h"
#include "game/tables/RowSchema.h"

namespace hexfief {

/// All tables as read from their sources, knowing where each row was written.
/// A check is reported at the row that it is given, or at the tables' folder for a null one.
class TableSet {
public:
    explicit TableSet(BakeJob& job);

    /// Appends the rows of a source file. Other content can require each as a "Language row", "Hero row" and so on.
    void Read(const RowSchema& schema, const FilePath& file);

    const ITable& TableOf(const RowSchema& schema) const { return *tables.at(schema.file); }

    template <class Row>
    const RowList<Row>& Rows() const {
        return static_cast<const Table<Row>&>(*tables.at(Row::kFile)).Rows();
    }
    template <class Row>
    const Row* Find(std::string_view id) const {
        return static_cast<const Row*>(tables.at(Row::kFile)->Get(id));
    }
    template <class Row>
    bool Any(const auto& matches) const {
        return std::ranges::any_of(Rows<Row>(), matches);
    }
    /// 0 when the key is missing or no whole number.
    int ConfigInt(std::string_view key) const;

    void Expect(const IRow* row, bool holds, std::string_view reason);
    /// Some job must provide something of that kind and name.
    void Need(const IRow* row, std::string_view kind, const std::string& name);
    void NeedTemplate(const IRow* row, const std::string& address);
    void NeedSprites(const IRow* row, std::initializer_list<std::string> addresses);
    /// The Language rows id + "_name" and "_desc".
    void NeedNameAndDesc(const IRow* row);
    /// A hero row, and whether it is numbered as the enemy's (1000 up) or the player's. A hero the player owns fights
    /// at the player's level, so no hero may be both.
    void NeedHero(const IRow* row, const std::string& id, bool enemy);
    /// The row needed, if it is there.
    template <class Row>
    const Row* NeedRow(const IRow* row, std::string_view id) {
        Need(row, RowKind(*FindRowSchema(Row::kFile)), std::string(id));
        return Find<Row>(id);
    }

private:
    static std::string RowKind(const RowSchema& schema);
    void ReadRow(const RowSchema& schema, const std::string& id, const Json& fields, const std::string& where);
    std::string PlaceOf(const IRow* row) const;

    BakeJob& job;
    std::map<std::string_view, std::unique_ptr<ITable>> tables;
    std::map<const IRow*, std::string> places;
};

/// Reads those files of the tables' folder, each into the table that its path names.
void ReadSources(TableSet& set, BakeJob& job, std::vector<FilePath> files, const FilePath& folder);

}  // namespace hexfief
