#include "game/tables/TableFormatter.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

namespace hexfief::TableFormatter {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the file as they are.");

/// In place of a count, a length or a row's size: there is no such thing at all.
constexpr int kAbsent = -1;
constexpr int kWord = 4;
/// A row's size and last field index, which its offsets follow.
constexpr int kRowPrefix = 2 * kWord;
/// In bytes for arrays of plain numbers, else in elements.
constexpr int kArrayLimit = 67'108'864;

/// The number of bytes at the start of `text` that form, or begin to form, one character; `whole` tells which.
size_t MeasureCharacter(std::string_view text, bool& whole) {
    const auto lead = static_cast<uint8_t>(text[0]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    // The second byte's narrower ranges shut out overlong forms, surrogates and anything above U+10FFFF.
    uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    size_t size = 1;
    for (; size < length && size < text.size(); ++size, low = 0x80, high = 0xBF) {
        const auto next = static_cast<uint8_t>(text[size]);
        if (next < low || next > high) break;
    }
    whole = size == length;
    return size;
}

/// Malformed sequences become U+FFFD.
std::string DecodeUtf8(std::string_view bytes) {
    std::string text;
    size_t copied = 0;
    for (size_t at = 0; at < bytes.size();) {
        bool whole = false;
        const size_t size = MeasureCharacter(bytes.substr(at), whole);
        if (!whole) {
            text.append(bytes, copied, at - copied).append("\uFFFD");
            copied = at + size;
        }
        at += size;
    }
    return std::move(text.append(bytes, copied));
}

/// Reads values off the front of a range of bytes, and refuses to go past its end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    std::string_view Take(int64_t size) {
        if (size < 0 || size > std::ssize(rest)) {
            throw TableError(fmt::format("{} bytes are asked for where {} are left", size, rest.size()));
        }
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    int Int() {
        int number = 0;
        Read(number);
        return number;
    }

    int PeekInt() const { return Reader(rest).Int(); }

    void Read(int& number) { std::memcpy(&number, Take(kWord).data(), kWord); }
    void Read(float& number) { number = std::bit_cast<float>(Int()); }
    void Read(bool& flag) { flag = Take(1)[0] != 0; }

    /// A row keeps no text apart from an empty one, so no text at all reads as empty: every reader of a row asks
    /// only whether a text, or an array, is empty.
    void Read(std::string& text) {
        if (const int length = Int(); length != kAbsent) text = DecodeUtf8(Take(length));
    }

    /// An array of an enumeration arrives as one of numbers, which `enumerated` tells apart: its limit counts elements.
    template <class Element>
    void Read(std::vector<Element>& array, bool enumerated = false) {
        const int count = Int();
        if (count == kAbsent) return;
        // Every element takes at least a word, so a hostile count is refused before anything is allocated.
        const int limit = std::is_arithmetic_v<Element> && !enumerated ? kArrayLimit / kWord : kArrayLimit;
        if (count < 0 || count > limit || count > std::ssize(rest) / kWord) {
            throw TableError(fmt::format("an array cannot have {} elements here", count));
        }
        array.resize(count);
        for (Element& element : array) Read(element);
    }

private:
    std::string_view rest;
};

std::shared_ptr<IRow> ReadRow(const RowSchema& schema, Reader& file) {
    if (file.PeekInt() == kAbsent) {
        file.Take(kWord);
        return nullptr;
    }
    const std::string_view bytes = file.Take(file.PeekInt());
    Reader header(bytes);
    header.Take(kWord);
    const int64_t storedFields = int64_t{header.Int()} + 1;
    Reader offsets(header.Take(storedFields * kWord));

    std::shared_ptr<IRow> row = schema.makeRow();
    for (int index = 0; index < std::min<int64_t>(storedFields, std::ssize(schema.fields)); ++index) {
        const Column& field = schema.fields[index];
        const int offset = offsets.Int();
        if (offset == 0) continue;
        Reader value(bytes);
        value.Take(offset);
        ColumnValue cell = field.blank;
        std::visit(
            [&]<class Value>(Value& target) {
                if constexpr (std::is_same_v<Value, std::vector<int>>) {
                    value.Read(target, field.names != nullptr);
                } else {
                    value.Read(target);
                }
            },
            cell);
        field.set(*row, std::move(cell));
    }
    return row;
}

void Append(std::string& out, int number) { out.append(reinterpret_cast<const char*>(&number), kWord); }
void Append(std::string& out, float number) { Append(out, std::bit_cast<int>(number)); }
void Append(std::string& out, bool flag) { out.push_back(flag ? 1 : 0); }

void Append(std::string& out, std::string_view text) {
    Append(out, static_cast<int>(text.size()));
    out += text;
}

template <class Element>
void Append(std::string& out, const std::vector<Element>& array) {
    Append(out, static_cast<int>(array.size()));
    for (const Element& element : array) Append(out, element);
}

void AppendRow(std::string& out, const RowSchema& schema, const IRow& row) {
    const int fieldCount = static_cast<int>(schema.fields.size());
    const int headerSize = kRowPrefix + kWord * fieldCount;
    std::string offsets;
    std::string values;
    for (const Column& field : schema.fields) {
        Append(offsets, headerSize + static_cast<int>(values.size()));
        std::visit([&](const auto& value) { Append(values, value); }, field.get(row));
    }
    Append(out, headerSize + static_cast<int>(values.size()));
    Append(out, fieldCount - 1);
    out += offsets;
    out += values;
}

}  // namespace

std::string Scramble(std::string bytes, std::string_view key) {
    if (key.empty()) return bytes;
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i & (key.size() - 1)];
    return bytes;
}

std::unique_ptr<ITable> Read(const RowSchema& schema, std::string_view bytes) {
    Reader file(bytes);
    const int count = file.Int();
    if (count == kAbsent) throw TableError("the file holds no table");

    std::unique_ptr<ITable> table = schema.makeTable();
    for (int i = 0; i < count; ++i) {
        if (file.PeekInt() == kAbsent) throw TableError("a row has no id");
        std::string key;
        file.Read(key);
        table->Add(std::move(key), ReadRow(schema, file));
    }
    return table;
}

std::string Write(const RowSchema& schema, const ITable& table) {
    std::string bytes;
    Append(bytes, static_cast<int>(table.Keys().size()));
    // Rows are found by the pair's id, which need not be the row's own.
    for (const std::string_view key : table.Keys()) {
        Append(bytes, key);
        if (const IRow* row = table.Get(key)) {
            AppendRow(bytes, schema, *row);
        } else {
            Append(bytes, kAbsent);
        }
    }
    return bytes;
}

}  // namespace hexfief::TableFormatter
