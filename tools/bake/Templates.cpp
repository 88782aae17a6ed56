/*
 * Expands documents that include templates into plain trees. ExpandWith puts parameters into a
 * document, ExpandNode fetches the template that a node includes, and Overlay lays the node's own
 * fields, children and overrides over it. Children come back through OverlayChild to ExpandNode,
 * so includes may nest at any level. What is nearer to the including document is laid on later,
 * and therefore wins. Multiply handles `each` and `if`; Overlay applies it to children, while
 * Expand does not apply it to the document it is given.
 */
#include "bake/Templates.h"

#include "engine/core/Format.h"
#include "engine/scene/Codecs.h"

namespace hexfief {
namespace {

// The depth grows by one with each include along a chain, not with each level of children. This
// limit is the only guard against a cycle.
constexpr int kDeepestInclude = 32;

std::string TextOf(const Json& value) { return Reader().Read<std::string>(value); }

// A key can have a companion with '@' before it, which must not stay behind alone.
void Drop(Json& map, const std::string& key) {
    map.erase(key);
    map.erase('@' + key);
}

// For JSON values, empty() covers null, an empty list and an empty map, but never a string, so
// that is tested apart. The number 0 and the text "false" are not falsy.
bool IsFalsy(const Json& value) {
    return value.empty() || value == false || (value.is_string() && value.get_ref<const std::string&>().empty());
}

/// "$name" becomes the value itself, and "${name}" its text. A key whose value becomes null is left out.
/// Names that are not given are left for an inner `each`.
Json Substitute(const Json& json, const Json& values) {
    if (json.is_string()) {
        std::string text = json;
        if (!Contains(text, "$")) return json;
        // Returns the value with its type: if n is 3, "$n" becomes the number 3, while "row-${n}"
        // becomes the text "row-3".
        if (text.starts_with('$') && values.contains(text.substr(1))) return values[text.substr(1)];
        for (const auto& [name, value] : Entries(values)) {
            // A list or a map has no text form here, so its name in braces is left standing.
            if (value.is_primitive()) text = Replace(text, "${" + name + "}", TextOf(value));
        }
        return text;
    }
    if (json.is_primitive()) return json;
    Json result(json.type());
    for (const auto& [key, value] : json.items()) {
        Json replaced = Substitute(value, values);
        // Lists keep their nulls. In a map, a null from the source stays, and so does a null `if`:
        // without the key the condition would count as true, though its parameter was null.
        if (json.is_array()) {
            result.push_back(std::move(replaced));
        } else if (!replaced.is_null() || value.is_null() || key == "if") {
            result[key] = std::move(replaced);
        }
    }
    return result;
}

/// Maps merge key by key; anything else is replaced.
void Merge(Json& base, const Json& over) {
    // A null laid over a map changes nothing, so a key written without a value keeps what is
    // inherited. Lists are replaced whole.
    if (!base.is_object() || !(over.is_object() || over.is_null())) {
        base = over;
        return;
    }
    // A key that is new to `base` starts as null here, and then takes the value whole.
    for (const auto& [key, value] : over.items()) Merge(base[key], value);
}

/// The list that holds the nearest descendant of that name or slash path, and its index there.
std::optional<std::pair<Json*, size_t>> Locate(Json& node, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    // Breadth first, so a shallow object is found before a deeper one of the same name. The queue
    // grows during the loop, hence the index.
    std::vector<Json*> queue{&node};
    for (size_t next = 0; next < queue.size(); ++next) {
        if (!queue[next]->contains("children")) continue;
        Json& children = (*queue[next])["children"];
        for (size_t i = 0; i < children.size(); ++i) {
            if (TextOf(children[i].value("name", Json())) == first) {
                if (first == path) return std::pair(&children, i);
                // If the rest of the path is not below this object, the search goes on to others
                // of the same name. The parts of a path need not be direct children: "a/b" finds a
                // b at any depth below an a.
                if (const auto deeper = Locate(children[i], path.substr(first.size() + 1))) return deeper;
            }
            queue.push_back(&children[i]);
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Json> TemplateLibrary::Multiply(const Json& document) {
    if (!document.is_object()) throw ContentError({}, "expected a map, not " + document.dump());
    std::vector<Json> copies;
    if (document.contains("each")) {
        const Json& each = document["each"];
        Json body = document;
        // Otherwise each copy would still carry the list it came from.
        Drop(body, "each");
        // A number repeats the body that often: 3 gives i from 0 to 2 and n from 1 to 3. A list
        // gives one copy for each item.
        for (int i = 0; i < (each.is_number() ? each.get<int>() : int(each.size())); ++i) {
            Json values = {{"i", i}, {"n", i + 1}};
            // An item that is a map brings its own names, and may even replace i and n. Any other
            // item is called `item`.
            if (each.is_array()) values.update(each[i].is_object() ? each[i] : Json{{"item", each[i]}});
            copies.push_back(Substitute(body, values));
        }
    } else {
        copies.push_back(document);
    }
    // Comes after the substitution, so that a condition can depend on the item. A document without
    // `if` stays, and the result may be empty.
    std::erase_if(copies, [](const Json& copy) { return IsFalsy(copy.value("if", Json(true))); });
    return copies;
}

std::string TemplateLibrary::AddressOf(const Json& document) {
    const std::string address = TextOf(document.value("address", document.value("name", Json())));
    if (address.empty()) throw ContentError(Where(document), "a document needs a name or an address");
    return address;
}

void TemplateLibrary::Add(const Json& document) {
    // emplace leaves an existing entry alone, so `taken` is the earlier document, which the
    // message needs.
    const auto [taken, isNew] = documents.emplace(AddressOf(document), document);
    if (!isNew) throw ContentError(Where(document), Format("'{0}' is also at {1}", taken->first, Where(taken->second)));
}

// Its own templates come first; the fallback is asked in the same way, so libraries can form a
// chain.
const Json* TemplateLibrary::Find(const std::string& address) const {
    const auto found = documents.find(address);
    return found != documents.end() ? &found->second : fallback ? fallback->Find(address) : nullptr;
}

Json TemplateLibrary::Expand(const Json& document) const { return ExpandWith(document, Json(), 0); }

Json TemplateLibrary::ExpandWith(const Json& document, const Json& arguments, int depth) const {
    if (depth > kDeepestInclude) throw ContentError(Where(document), "a template includes itself");
    // `params` both declares the parameters and gives their defaults. An argument that is not
    // listed there is refused, which catches misspelt names.
    Json values = document.value("params", Json::object());
    for (const auto& [name, value] : Entries(arguments)) {
        if (!values.contains(name)) throw ContentError(Where(arguments, name), Format("unknown parameter '{0}'", name));
        values[name] = value;
    }
    // Happens before any include is followed, so a template sees only its own parameters. To hand
    // one on, a document names it under `with`, where it is replaced by its value here.
    Json node = Substitute(document, values);
    if (!node.contains("name")) node["name"] = AddressOf(document);
    for (const char* key : {"address", "abstract", "params"}) Drop(node, key);
    return ExpandNode(node, depth);
}

Json TemplateLibrary::ExpandNode(const Json& node, int depth) const {
    Json base = Json::object();
    if (node.contains("include")) {
        const Json* included = Find(TextOf(node["include"]));
        if (!included) throw ContentError(Where(node, "include"), "no template " + node["include"].dump());
        // The template is expanded completely, with its own includes and overrides, before
        // anything of this node is laid over it.
        base = ExpandWith(*included, node.value("with", Json()), depth + 1);
    } else if (node.contains("with")) {
        throw ContentError(Where(node, "with"), "'with' needs an 'include'");
    }
    Overlay(base, node, depth);
    return base;
}

void TemplateLibrary::Overlay(Json& base, const Json& node, int depth) const {
    if (!node.is_object()) throw ContentError(Where(base), "expected a map, not " + node.dump());
    // A rectangle that is anchored anew owes nothing to the old anchors.
    if (base.contains("rect") && node.contains("rect") &&
        (node["rect"].contains("anchor") || node["rect"].contains("stretch"))) {
        for (const char* key : {"anchor", "stretch", "anchorMin", "anchorMax", "pivot", "at"}) Drop(base["rect"], key);
    }
    Json own = node;
    // These keys steer the expansion and must not reach the result. Children and overrides are
    // taken from `node` further down.
    for (const char* key : {"include", "with", "if", "children", "override"}) Drop(own, key);
    Merge(base, own);
    // The merge above has already copied any `false` or `if` into `base`, so this clears them out
    // again. `false` removes an inherited component, as does a falsy `if`; a condition that holds
    // loses only its `if`.
    for (const auto& [type, fields] : Entries(own["components"])) {
        if (fields == false || (fields.contains("if") && IsFalsy(fields["if"]))) {
            Drop(base["components"], type);
        } else if (fields.contains("if")) {
            Drop(base["components"][type], "if");
        }
    }

    // Counted before any child is added, so a child can match only an inherited one. Two new
    // children of the same name both stay.
    const size_t inherited = base.contains("children") ? base["children"].size() : 0;
    for (const Json& listed : node.value("children", Json::array())) {
        for (const Json& child : Multiply(listed)) OverlayChild(base, child, inherited, depth);
    }

    const Json overrides = node.value("override", Json());
    for (const auto& [path, changes] : Entries(overrides)) {
        // Overrides come after the children, so they reach those as well. Each path is looked up
        // afresh, because an earlier removal shifts the indices.
        const auto found = Locate(base, path);
        if (!found) throw ContentError(Where(overrides, path), Format("no object '{0}' to override", path));
        const auto [siblings, index] = *found;
        if (changes == false) {
            siblings->erase(index);
        } else {
            Overlay((*siblings)[index], changes, depth);
        }
    }
}

void TemplateLibrary::OverlayChild(Json& base, const Json& child, size_t inherited, int depth) const {
    Json& children = base["children"];
    // A child without a name never matches, and is always added.
    for (size_t i = 0; i < inherited && child.contains("name"); ++i) {
        if (children[i].value("name", Json()) != child["name"]) continue;
        // Without an include, the child changes the inherited one. With an include it replaces it
        // entirely, but keeps its position among the siblings.
        if (!child.contains("include")) return Overlay(children[i], child, depth);
        children[i] = ExpandNode(child, depth);
        return;
    }
    children.push_back(ExpandNode(child, depth));
}

}  // namespace hexfief
