#pragma once

#include "engine/core/Format.h"
#include "game/tables/LocalDb.h"
#include "game/tables/Rows.h"

namespace hexfief {

/// The row of an id that must have one; throws otherwise.
template <class Row>
const Row& RowOf(std::string_view id) {
    const Row* row = LocalDb::GetData<Row>(id);
    if (!row) throw std::runtime_error(Format("{0} has no row '{1}'", Row::kFile, id));
    return *row;
}

}  // namespace hexfief
