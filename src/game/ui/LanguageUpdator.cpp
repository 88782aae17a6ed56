/*
 * Sets a label to the Language row that an id and a suffix name together. The id is loaded by
 * operations of its own, which also require that row while the component is read; UpdateText looks
 * the text up afresh on each call.
 */
#include "game/ui/LanguageUpdator.h"

#include "game/framework/NDebug.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

/// Works on the whole component, since the row that the bake must find depends on the suffix too.
constexpr FieldSchema::Operations kTextIdOperations{
    typeid(LanguageUpdator),
    [](const Json& json, void* object, Reader& reader) {
        auto& self = *static_cast<LanguageUpdator*>(object);
        reader.Read(json, self.textId);
        // An id "Start" without a suffix requires the row "Start"; with a suffix named X it
        // requires "Start_x".
        const bool isPlain = self.suffix == LanguageSuffixType::None;
        reader.Require("Language row", isPlain ? self.textId : self.textId + "_" + ToLower(EnumName(self.suffix)));
    },
    [](const void* from, void* to) {
        static_cast<LanguageUpdator*>(to)->textId = static_cast<const LanguageUpdator*>(from)->textId;
    },
    [](void*, const CloneMap&) {},
};

}  // namespace

HEXFIEF_COMPONENT(LanguageUpdator);

void LanguageUpdator::Describe(Schema<LanguageUpdator>& schema) {
    schema.Field("text", &LanguageUpdator::text);
    // Read ahead of textId, whose operation builds the row's name from it and would otherwise
    // still see None.
    schema.Field("suffix", &LanguageUpdator::suffix).readFirst = true;
    // Hands over the component itself instead of the string, because the operations cast the
    // pointer to LanguageUpdator.
    schema.fields.emplace_back("textId", &kTextIdOperations, [](void* self) { return self; });
}

void LanguageUpdator::UpdateText() {
    if (!text) text = Get<Label>();
    if (!text) return NDebug::LogError(Object().Name() + " 오브젝트에 Label 컴포넌트가 없습니다.");
    text->SetText(TD::LanguageString(textId, suffix));
}

}  // namespace hexfief
