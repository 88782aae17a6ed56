#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares a 32-bit `enum class` together with its names: `HEXFIEF_ENUM(Side, Left, Right = 4);`
/// Explicit values are decimal literals.
#define HEXFIEF_ENUM(Name, ...)                \
    enum class Name : int32_t { __VA_ARGS__ }; \
    [[maybe_unused]] constexpr std::string_view EnumSource(Name) { return #__VA_ARGS__; }

/// The same inside a class.
#define HEXFIEF_NESTED_ENUM(Name, ...)         \
    enum class Name : int32_t { __VA_ARGS__ }; \
    [[maybe_unused]] friend constexpr std::string_view EnumSource(Name) { return #__VA_ARGS__; }

namespace hexfief {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumSource(e); };

/// The names and values of one enumeration, in the order declared.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int32_t value;
    };

    explicit EnumTable(std::string_view source);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumSource(E{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return entries; }
    /// A value without a name gives its number.
    std::string Name(int32_t value) const;
    std::optional<int32_t> Find(std::string_view name) const;

private:
    std::vector<Entry> entries;
};

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().Name(int32_t(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().Find(name);
    return value ? std::optional(E(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries()) values.push_back(E(entry.value));
    return values;
}

}  // namespace hexfief
