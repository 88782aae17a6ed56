#include <cstdlib>

#include "game/tables/TableFormatter.h"

/// The first byte picks the row type and the rest is its file. The reader may refuse it, but only with a TableError;
/// what it accepts is written in a form that reads back to the same table.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hexfief;
    if (size == 0) return 0;
    const RowSchema& schema = RowSchemas()[data[0] % RowSchemas().size()];
    std::string written;
    try {
        const auto table = TableFormatter::Read(schema, {reinterpret_cast<const char*>(data) + 1, size - 1});
        written = TableFormatter::Write(schema, *table);
    } catch (const TableError&) {
        return 0;
    }
    if (TableFormatter::Write(schema, *TableFormatter::Read(schema, written)) != written) std::abort();
    return 0;
}
