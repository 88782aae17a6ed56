#pragma once

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "game/tables/Row.h"

namespace hexfief {

/// A table file that cannot be read, or a change that a table refuses.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The untyped face of a table: rows by exact id, and in file order.
class ITable {
public:
    ITable() = default;
    ITable(const ITable&) = delete;
    ITable& operator=(const ITable&) = delete;
    virtual ~ITable() = default;

    int Count() const { return static_cast<int>(indexedData.size()); }
    /// Every key in the order added, also those that only take up their key.
    const std::vector<std::string_view>& Keys() const { return keys; }
    /// Null when no row has the key.
    const IRow* Get(std::string_view key) const;
    IRow* Get(std::string_view key);
    /// Null outside the row list.
    virtual const IRow* GetFromIndex(int index) const = 0;

    /// Appends a row of the table's own type. A null row only takes up the key, and has no place in the row list: every
    /// caller that walks the list reads each row it meets. Throws if the key is taken.
    void Add(std::string key, std::shared_ptr<IRow> row);
    bool Remove(std::string_view key);
    void Clear();

private:
    virtual void Append(const IRow* row) = 0;
    virtual void Erase(const IRow* row) = 0;

    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, std::shared_ptr<IRow>, KeyHash, std::equal_to<>> indexedData;
    /// Views of the map's own keys, which stay where they are.
    std::vector<std::string_view> keys;
};

template <class Row>
class Table final : public ITable {
public:
    const RowList<Row>& Rows() const { return dataList; }

    const Row* GetFromIndex(int index) const override {
        return index >= 0 && index < std::ssize(dataList) ? dataList[index] : nullptr;
    }

private:
    void Append(const IRow* row) override { dataList.push_back(static_cast<const Row*>(row)); }
    void Erase(const IRow* row) override { std::erase(dataList, row); }

    RowList<Row> dataList;
};

}  // namespace hexfief
