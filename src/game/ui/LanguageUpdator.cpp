#include "game/ui/LanguageUpdator.h"

#include "game/framework/NDebug.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(LanguageUpdator);

void LanguageUpdator::Describe(Schema<LanguageUpdator>& schema) {
    schema.Field("text", &LanguageUpdator::text);
    schema.Field("textId", &LanguageUpdator::textId).Names("Language row");
    schema.Field("suffix", &LanguageUpdator::suffix);
}

void LanguageUpdator::UpdateText() {
    if (!text) text = Get<Label>();
    if (!text) return NDebug::LogError(Object().Name() + " 오브젝트에 Label 컴포넌트가 없습니다.");
    text->SetText(TD::LanguageString(textId, suffix));
}

}  // namespace hexfief
