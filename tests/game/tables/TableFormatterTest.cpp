/*
 * Pins down the binary table format by building files from small byte helpers and comparing what
 * the formatter reads, writes or refuses. A file is a row count followed by key, row size and row
 * body for each entry; a body holds the highest stored field index, one offset per field and then
 * the data. Offsets count from the start of the row's size word, so the first offset is found at
 * byte 8. Valid layouts must load even when the writer would not produce them, while broken
 * lengths must end in a TableError.
 */
#include <gmock/gmock.h>

#include "game/tables/Rows.h"
#include "game/tables/TableFormatter.h"

namespace hexfief {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Copies the integers' memory as it is, so the expected files rely on 4-byte little-endian ints.
std::string Words(std::initializer_list<int> words) {
    return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(int)};
}

// A text is its length in bytes, not in characters, followed by the bytes without a terminator.
std::string Text(const std::string& text) { return Words({static_cast<int>(text.size())}) + text; }

/// A file of one row, "k"; `body` is all that follows the row's size.
std::string OneRow(const std::string& body) {
    // The stored row size includes its own four bytes, hence the added 4.
    return Words({1}) + Text("k") + Words({static_cast<int>(body.size()) + 4}) + body;
}

template <class Row>
Row ReadOne(const std::string& bytes) {
    // Returns a copy, because the table is a temporary that is gone after this statement. The row
    // is looked up by the key in the file, so its own id may differ or be empty.
    return static_cast<const Row&>(*TableFormatter::Read(*FindRowSchema(Row::kFile), bytes)->Get("k"));
}

/// One row in which every field has a value of its own.
std::unique_ptr<ITable> FilledTable(const RowSchema& schema) {
    auto row = schema.makeRow();
    for (int n = 1; const Column& field : schema.fields) {
        const std::string text = "값 " + std::to_string(++n);
        // The blank value's variant index picks the sample, so this list must keep the order of
        // ColumnValue's alternatives.
        const ColumnValue samples[] = {
            n, n + 0.5f, true, text, std::vector{n, -1}, std::vector{0.25f * n}, std::vector{text, ""s}};
        field.set(*row, ColumnValue(samples[field.blank.index()]));
    }
    auto table = schema.makeTable();
    // The row is added after the loop so that the table is keyed by the id it has once filled.
    table->Add(row->id, row);
    return table;
}

TEST(TableFormatter, ReadsAndWritesTheCanonicalLayoutByteForByte) {
    // The row takes 0x1B = 27 bytes: 16 for the size, highest index and two offsets, 6 for the id
    // at offset 16, and 5 for the value at offset 0x16 = 22.
    const std::string bytes =
        "\1\0\0\0"
        "\2\0\0\0ab"
        "\x1B\0\0\0"
        "\1\0\0\0"
        "\x10\0\0\0"
        "\x16\0\0\0"
        "\2\0\0\0ab"
        "\1\0\0\0"
        "7"s;
    const RowSchema& schema = *FindRowSchema(ConfigDataRow::kFile);
    const auto table = TableFormatter::Read(schema, bytes);
    EXPECT_EQ(static_cast<const ConfigDataRow*>(table->Get("ab"))->value, "7");
    EXPECT_EQ(table->Get("AB"), nullptr);
    EXPECT_EQ(TableFormatter::Write(schema, *table), bytes);
}

TEST(TableFormatter, ScramblingMasksThePositionWithTheKeyLength) {
    // Zero bytes expose the key character used at each position. With 16 characters the mask is
    // 15, so positions 16 and 17 use characters 0 and 1 again.
    EXPECT_EQ(TableFormatter::Scramble(std::string(18, '\0'), "0123456789abcdef"), "0123456789abcdef01");
    // With 3 characters the mask is 2, so positions 0 to 3 pick 0, 0, 2, 2 and "b" is never used.
    // A remainder would give "abca" and could not read such files.
    EXPECT_EQ(TableFormatter::Scramble(std::string(4, '\0'), "abc"), "aacc");
    EXPECT_EQ(TableFormatter::Scramble("plain", ""), "plain");
}

TEST(TableFormatter, EveryRowTypeKeepsItsFieldCountAndSurvivesWriteThenRead) {
    std::vector<size_t> fieldCounts;
    for (const RowSchema& schema : RowSchemas()) {
        fieldCounts.push_back(schema.fields.size());
        const auto written = FilledTable(schema);
        const auto read = TableFormatter::Read(schema, TableFormatter::Write(schema, *written));
        for (const Column& field : schema.fields) {
            EXPECT_EQ(field.get(*read->GetFromIndex(0)), field.get(*written->GetFromIndex(0))) << field.name;
            // A sample equal to the blank value would hide a field that is lost on the way, so the
            // two must differ.
            EXPECT_NE(field.get(*read->GetFromIndex(0)), field.blank) << field.name;
        }
    }
    // The round trip sees only columns listed in a schema. These counts, in schema order, also
    // catch a column that was left out.
    EXPECT_THAT(fieldCounts, testing::ElementsAreArray({4,  2, 38, 2, 28, 2,  10, 8,  12, 6, 16, 48, 5, 3,  6, 14,
                                                        10, 3, 6,  3, 10, 56, 6,  14, 4,  4, 7,  4,  3, 38, 13}));
}

TEST(TableFormatter, AcceptsAnyLayoutThatStaysInsideTheRow) {
    // Six of twelve fields, stored backwards with a gap; `index` has offset 0 and `highlightObj` is absent.
    const auto step =
        ReadOne<FTUEDataRow>(OneRow(Words({5, 48, 44, 0, 40, 36, 32, -1, 99}) + "\2..." + Words({7}) + Text("k")));
    EXPECT_EQ(std::tuple(step.id, step.group, step.index, step.isHighlightUI), std::tuple("k"s, 7, 0, true));
    EXPECT_EQ(static_cast<int>(step.gameEvent), 99);
    EXPECT_EQ(std::tuple(step.highlightObj, step.highlightSizeX, step.dialogId), std::tuple(""s, 0.0f, ""s));

    // Both known fields share offset 20, which is allowed. The third offset points far outside the
    // row but belongs to no known field, so it is not followed.
    const auto withUnknownField = ReadOne<ConfigDataRow>(OneRow(Words({2, 20, 20, 9999}) + Text("v")));
    EXPECT_EQ(withUnknownField.value, "v");
}

TEST(TableFormatter, MalformedTextDecodesToReplacementCharacters) {
    // A sequence cut short gives one replacement, as with EA B0, while each byte of an overlong
    // form or an encoded surrogate gives its own.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xFFz", "a\uFFFDz"},       {"\xEA\xB0!", "\uFFFD!"},
        {"\xC0\xAF", "\uFFFD\uFFFD"}, {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"성\xF0\x9F", "성\uFFFD"},   {"é\U0001F3F0", "é\U0001F3F0"}};
    for (const auto& [stored, read] : cases) {
        EXPECT_EQ(ReadOne<ConfigDataRow>(OneRow(Words({1, 0, 16}) + Text(stored))).value, read);
    }
}

TEST(TableFormatter, AnAbsentRowIsNeitherFoundNorListedButKeepsItsPlace) {
    const RowSchema& schema = *FindRowSchema(ConfigDataRow::kFile);
    // The row of "k" stores no field, so its own id is empty.
    const auto table =
        TableFormatter::Read(schema, Words({2}) + Text("gone") + Words({-1}) + Text("k") + Words({8, -1}) + "trailer");
    EXPECT_EQ(table->Get("gone"), nullptr);
    EXPECT_THAT(static_cast<Table<ConfigDataRow>&>(*table).Rows(), testing::ElementsAre(table->Get("k")));
    // Negative counts give an empty table, apart from -1, which is refused as no table at all.
    EXPECT_EQ(TableFormatter::Read(schema, Words({-7}))->Count(), 0);

    const std::string written = TableFormatter::Write(schema, *table);
    EXPECT_EQ(written.substr(0, 16), Words({2}) + Text("gone") + Words({-1}));
    const auto again = TableFormatter::Read(schema, written);
    // The key "k" survives although the row's own id is empty, so writing must use the table's
    // keys and not the ids.
    EXPECT_THAT(again->Keys(), testing::ElementsAre("gone", "k"));
    EXPECT_NE(again->Get("k"), nullptr);
    EXPECT_EQ(TableFormatter::Write(schema, *again), written);
}

TEST(TableFormatter, RefusesHostileFiles) {
    const std::string pair = Text("k") + Words({8, -1});
    const std::pair<std::string, const char*> cases[] = {
        {Words({-1}), "no table"},
        {Words({2}) + pair + pair, "An item with the same key has already been added. Key: k"},
        {Words({1, -1, 8, -1}), "no id"},
        {Words({1, -2}), "-2 bytes"},
        {Words({1}) + Text("k") + Words({4, 0, 0}), "4 bytes"},
        {Words({1}) + Text("k") + Words({-5, 0, 0}), "-5 bytes"},
        {OneRow(Words({INT32_MAX})), "8589934592 bytes"},
        {OneRow(Words({-3})), "-8 bytes"},
        {OneRow(Words({0, -4})), "-4 bytes"},
        {OneRow(Words({0, 12, 3})) + "outside the row", "3 bytes"},
        {OneRow(Words({1, 0, 16, 16'777'217})), "16777217"},
        {OneRow(Words({1, 0, 16, -2})), "-2 elements"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_THAT([&] { TableFormatter::Read(*FindRowSchema(AffinityDataRow::kFile), bytes); },
                    ThrowsMessage<TableError>(HasSubstr(message)));
    }
}

TEST(TableFormatter, AnArrayOfAnEnumerationIsLimitedByItsElementsAndOneOfNumbersByItsBytes) {
    // One element more than 67,108,864 bytes of numbers hold.
    constexpr int kCount = 16'777'217;
    const std::string elements = Words({kCount}) + std::string(size_t{4} * kCount, '\0');
    const auto storingOnly = [&](int index) {
        std::string header = Words({index});
        for (int i = 0; i < index; ++i) header += Words({0});
        // The wanted field's data follows the size, the highest index and index + 1 offsets: 8 + 4
        // * 47 = 196 for index 46. Zero offsets mark the fields before it as absent.
        return OneRow(header + Words({8 + 4 * (index + 1)}) + elements);
    };
    // Field 46 holds enumeration values and may have this many elements; field 47 holds numbers,
    // whose 67,108,868 bytes are 4 over the limit.
    EXPECT_EQ(ReadOne<HeroDataRow>(storingOnly(46)).domainSkillTypes.size(), size_t{kCount});
    EXPECT_THAT([&] { ReadOne<HeroDataRow>(storingOnly(47)); }, ThrowsMessage<TableError>(HasSubstr("16777217")));
}

TEST(TableFormatter, TruncatedFilesFailAndFlippedBitsFailOrLoad) {
    const RowSchema& schema = *FindRowSchema(SpawnDataRow::kFile);
    const std::string bytes = TableFormatter::Write(schema, *FilledTable(schema));
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(TableFormatter::Read(schema, bytes.substr(0, size)), TableError) << size;
    }
    for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        std::string damaged = bytes;
        damaged[bit / 8] ^= static_cast<char>(1 << bit % 8);
        try {
            // A flip can turn the count 1 into 0, which loads as an empty table. An exception of
            // another type is not caught here and fails the test.
            EXPECT_LE(TableFormatter::Read(schema, damaged)->Count(), 1);
        } catch (const TableError&) {
        }
    }
}

}  // namespace
}  // namespace hexfief
