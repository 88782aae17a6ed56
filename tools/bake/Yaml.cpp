/*
 * Turns YAML text into Json and Json into CBOR bytes. LoadYaml reads a file and hands its text to
 * ParseYaml, where Convert walks each document's nodes and gives every key a twin that holds its
 * file and line. ToCbor goes the other way and first drops these twins through WithoutPlaces.
 * Faults in the YAML surface as ContentError with a place.
 */
#include "bake/Yaml.h"

#include <yaml-cpp/yaml.h>

#include "engine/core/Format.h"

namespace hexfief {
namespace {

std::string Place(const std::string& fileName, const YAML::Mark& mark) {
    return Format("{0}:{1}", fileName, mark.line + 1);
}

Json ReadScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags a quoted scalar "!", so a quoted "12" or "true" stays text.
    if (node.Tag() == "!") return text;
    if (text == "true" || text == "false") return text == "true";
    if (const auto whole = ParseInt(text)) return *whole;
    // The set of characters keeps words such as "nan" or "inf" as text, while "1e3" and "-0.5" can
    // become numbers.
    if (text.find_first_not_of("+-.0123456789e") == text.npos && ParseFloat(text)) return std::stod(text);
    return text;
}

Json Convert(const YAML::Node& node, const std::string& fileName) {
    if (node.IsScalar()) return ReadScalar(node);
    Json json;
    if (node.IsSequence()) {
        json = Json::array();
        for (const auto& item : node) json.push_back(Convert(item, fileName));
    } else if (node.IsMap()) {
        json = Json::object();
        // Holds this map's own keys alone, so a key that also comes in through "<<" is no
        // duplicate.
        std::unordered_set<std::string> seen;
        for (const auto& entry : node) {
            const std::string& key = entry.first.Scalar();
            const std::string place = Place(fileName, entry.first.Mark());
            if (!seen.insert(key).second) throw ContentError(place, Format("the key '{0}' stands twice", key));
            if (key == "<<") {
                const Json merged = Convert(entry.second, fileName);
                // insert skips keys that exist, and the assignment below overwrites, so the map's
                // own keys win wherever "<<" stands. Merged keys keep the places of the anchored
                // map.
                json.insert(merged.begin(), merged.end());
            } else {
                json[key] = Convert(entry.second, fileName);
                json['@' + key] = place;
            }
        }
    }
    return json;
}

}  // namespace

std::vector<Json> ParseYaml(const std::string& text, const std::string& fileName) try {
    std::vector<Json> documents;
    for (const YAML::Node& node : YAML::LoadAll(text)) {
        // An empty document is dropped, so indices into the result count those with content.
        if (!node.IsNull()) documents.push_back(Convert(node, fileName));
    }
    return documents;
} catch (const YAML::Exception& error) {
    throw ContentError(Place(fileName, error.mark), error.msg);
}

std::vector<Json> LoadYaml(const FilePath& file) {
    const auto text = ReadFile(file);
    if (!text) throw ContentError(file.string(), "cannot be read");
    return ParseYaml(*text, file.string());
}

Json WithoutPlaces(const Json& json) {
    if (json.is_primitive()) return json;
    // Starting from the same type keeps an empty map a map and an empty list a list.
    Json plain(json.type());
    for (const auto& [key, value] : Entries(json)) plain[key] = WithoutPlaces(value);
    for (size_t i = 0; json.is_array() && i < json.size(); ++i) plain.push_back(WithoutPlaces(json[i]));
    return plain;
}

std::string ToCbor(const Json& json) {
    std::string bytes;
    Json::to_cbor(WithoutPlaces(json), bytes);
    return bytes;
}

}  // namespace hexfief
