#pragma once

#include <map>

#include "bake/Yaml.h"

namespace hexfief {

/// The templates by address, with what they include. docs/content.md describes the source form.
class TemplateLibrary {
public:
    /// The documents that one stands for: itself, or one for each item of its `each`.
    static std::vector<Json> Multiply(const Json& document);
    /// Its `address`, or else its `name`.
    static std::string AddressOf(const Json& document);

    /// Throws when the address is taken.
    void Add(const Json& document);
    /// Adds it in place of any other of its address.
    void Replace(const Json& document) { documents[AddressOf(document)] = document; }
    /// Has includes that this library lacks looked up in another, which must outlive it.
    void FallBackOn(const TemplateLibrary& other) { fallback = &other; }
    /// The plain tree that the game builds: every include, parameter, repetition and override worked in.
    Json Expand(const Json& document) const;

private:
    const Json* Find(const std::string& address) const;
    Json ExpandWith(const Json& document, const Json& arguments, int depth) const;
    Json ExpandNode(const Json& node, int depth) const;
    void Overlay(Json& base, const Json& node, int depth) const;
    void OverlayChild(Json& base, const Json& child, size_t inherited, int depth) const;

    std::map<std::string, Json> documents;
    const TemplateLibrary* fallback = nullptr;
};

}  // namespace hexfief
