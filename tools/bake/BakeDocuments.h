#pragma once

#include "bake/Baker.h"
#include "bake/Templates.h"

namespace hexfief {

/// A document ready to be written.
struct BakedDocument {
    std::string kind;
    std::string address;
    Json json;
};

/// The templates under content/templates and content/panels, for a step that makes trees of its own from them.
TemplateLibrary LoadTemplateLibrary(const FilePath& content, const std::function<void(const ContentError&)>& onError);

/// Checks a document with the game's own readers, so that what bakes also loads. One with a `type` is a data asset;
/// any other is a tree of the given kind, and nothing comes of one that is `abstract`. Throws `ContentError`.
std::optional<BakedDocument> BakeDocument(const Json& document, std::string_view treeKind,
                                          const TemplateLibrary& library, Reader reader);

}  // namespace hexfief
