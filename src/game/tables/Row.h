#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hexfief {

/// What every table row has. Rows belong to their table and stay where they are for the whole run.
struct IRow {
    std::string id;
};

/// The rows of a table in file order; none is null.
template <class Row>
using RowList = std::vector<const Row*>;

/// What a text accessor refers to when it has no text to give.
inline const std::string kNoText;

template <int Line>
struct FieldLine {};

template <class Row, class Type>
struct RowField {
    std::string_view name;
    Type Row::* member;
};

}  // namespace hexfief

/// Opens a row type: `HEXFIEF_ROW(HeroData)` in `HeroDataRow`, which is stored in the file "HeroData".
#define HEXFIEF_ROW(File)                            \
    using Self = File##Row;                          \
    static constexpr std::string_view kFile = #File; \
    static constexpr int kFirstLine = __LINE__

/// Declares the next field, one to a line. This one statement serves the member, the binary reader and writer and the
/// bake (see RowSchema). Fields are stored by position, after `id`: add new ones at the end.
#define HEXFIEF_FIELD(Type, member)                                                                       \
    static constexpr RowField<Self, Type> Field(FieldLine<__LINE__>) { return {#member, &Self::member}; } \
    Type member {}
