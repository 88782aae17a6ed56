#pragma once

#include "engine/ui/Label.h"
#include "game/tables/Enums.h"

namespace hexfief {

/// Gives a label a Language row's text whenever it is enabled.
class LanguageUpdator final : public Component {
public:
    static void Describe(Schema<LanguageUpdator>& schema);

    void UpdateText();

    std::string textId;
    LanguageSuffixType suffix = LanguageSuffixType::None;

private:
    void OnEnable() override { UpdateText(); }

    /// Unset: the label of the same object.
    Ref<Label> text;
};

}  // namespace hexfief
