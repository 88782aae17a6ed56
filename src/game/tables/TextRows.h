#pragma once

#include "game/tables/Row.h"

namespace hexfief {

/// A tuning value: a number or a row id, as text.
struct ConfigDataRow : IRow {
    HEXFIEF_ROW(ConfigData);
    HEXFIEF_FIELD(std::string, value);
};

/// Labels, and the names and descriptions of things.
struct LanguageDataRow : IRow {
    HEXFIEF_ROW(LanguageData);
    HEXFIEF_FIELD(std::string, kr);
    HEXFIEF_FIELD(std::string, en);
};

/// Toasts and fixed captions.
struct TextDataRow : IRow {
    HEXFIEF_ROW(TextData);
    HEXFIEF_FIELD(std::string, kr);
    HEXFIEF_FIELD(std::string, en);
};

/// Messages of dialogs, many of them format strings.
struct PopupTextRow : IRow {
    HEXFIEF_ROW(PopupText);
    HEXFIEF_FIELD(std::string, popupTextEng);
    HEXFIEF_FIELD(std::string, popupTextKor);
};

}  // namespace hexfief
