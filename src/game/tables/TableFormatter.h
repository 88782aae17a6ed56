#pragma once

#include "game/tables/RowSchema.h"

/// The bytes of a table file; docs/tables.md draws the layout.
namespace hexfief::TableFormatter {

/// The kind of asset that a table file is; its address is `RowSchema::file`.
inline constexpr std::string_view kKind = "TableBinary";
inline constexpr std::string_view kKeySetting = "tableKey";

/// Scrambles plain bytes and unscrambles scrambled ones. An empty key changes nothing.
std::string Scramble(std::string bytes, std::string_view key);

/// Reads unscrambled bytes. Throws TableError for a duplicate id and for anything that does not lie inside the file or
/// inside its row. A field that a row does not store keeps its default; fields unknown to the schema are ignored.
/// Every value is decoded here, so that a damaged file stops the start-up instead of surfacing in play.
std::unique_ptr<ITable> Read(const RowSchema& schema, std::string_view bytes);

/// The canonical layout: every field stored, in order, without gaps. Pairs keep their order, and a key without a row
/// is written as such.
std::string Write(const RowSchema& schema, const ITable& table);

}  // namespace hexfief::TableFormatter
