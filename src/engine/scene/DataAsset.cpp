/*
 * Holds one table from type name to `DataType`, filled through `Register` and read through `Find`.
 */
#include "engine/scene/DataAsset.h"

namespace hexfief {
namespace {

// Built on the first call, so a registration run by another file's static initialiser finds it
// ready, whatever the order of those files.
std::unordered_map<std::string_view, DataType>& DataTypes() {
    static std::unordered_map<std::string_view, DataType> types;
    return types;
}

}  // namespace

bool DataType::Register(std::string_view name, DataType type) { return DataTypes().emplace(name, type).second; }

const DataType* DataType::Find(std::string_view name) {
    const auto found = DataTypes().find(name);
    return found == DataTypes().end() ? nullptr : &found->second;
}

}  // namespace hexfief
