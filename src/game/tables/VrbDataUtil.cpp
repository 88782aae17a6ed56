/*
 * Picks the Korean or English column of a table row by one shared flag. SetLanguage stores the
 * flag, and the accessors that one macro stamps out consult it through IsKor on each call, so a
 * switch needs no reload but reaches a text only when it is asked for again.
 */
#include "game/tables/VrbDataUtil.h"

#include "engine/core/Global.h"
#include "game/tables/TD.h"

namespace hexfief::VrbDataUtil {
namespace {

// The unnamed namespace keeps this type to the file, so other code can reach the flag only through
// IsKor and SetLanguage.
struct LanguageChoice {
    bool isKor = false;
};

}  // namespace

bool IsKor() { return Global<LanguageChoice>().isKor; }

void SetLanguage(bool isKor) { Global<LanguageChoice>().isKor = isKor; }

// The row is tested before the language, so a null row is never dereferenced. The result refers to
// the row's own string, so it must not be kept beyond the row. Korean comes first in the
// arguments; two swapped columns would still compile.
#define HEXFIEF_COLUMNS(Accessor, Row, korean, english) \
    const std::string& Accessor(const Row* row) { return !row ? kNoText : IsKor() ? row->korean : row->english; }

HEXFIEF_COLUMNS(Name, UnitDataRow, nameKor, nameEng)
HEXFIEF_COLUMNS(Desc, UnitDataRow, descKor, descEng)
HEXFIEF_COLUMNS(Name, HeroDataRow, nameKor, nameEng)
HEXFIEF_COLUMNS(Desc, HeroDataRow, descKor, descEng)
HEXFIEF_COLUMNS(Name, TacticDataRow, nameKor, nameEng)
HEXFIEF_COLUMNS(Context, TacticDataRow, contextKor, contextEng)
HEXFIEF_COLUMNS(Name, BuildingDataRow, nameKo, name)
HEXFIEF_COLUMNS(Desc, BuildingDataRow, descKo, desc)
HEXFIEF_COLUMNS(PopupText, PopupTextRow, popupTextKor, popupTextEng)
HEXFIEF_COLUMNS(Text, TextDataRow, kr, en)
HEXFIEF_COLUMNS(Text, LanguageDataRow, kr, en)
HEXFIEF_COLUMNS(NpcName, FTUETextRow, questNpcNameKor, questNpcNameEng)
HEXFIEF_COLUMNS(NpcText, FTUETextRow, questStartNpcTextKor, questStartNpcTextEng)
HEXFIEF_COLUMNS(QuestTitle, QuestDataRow, questTitleKor, questTitleEng)
HEXFIEF_COLUMNS(QuestText, QuestDataRow, questTextKor, questTextEng)
HEXFIEF_COLUMNS(QuestNpcName, QuestDataRow, questNpcNameKor, questNpcNameEng)
HEXFIEF_COLUMNS(QuestStartNpcText, QuestDataRow, questStartNpcTextKor, questStartNpcTextEng)
HEXFIEF_COLUMNS(QuestAnswer1, QuestDataRow, questAnswer_1Kor, questAnswer_1Eng)
HEXFIEF_COLUMNS(QuestAnswer2, QuestDataRow, questAnswer_2Kor, questAnswer_2Eng)
HEXFIEF_COLUMNS(QuestAnswer3, QuestDataRow, questAnswer_3Kor, questAnswer_3Eng)
HEXFIEF_COLUMNS(QuestAnswer1End, QuestDataRow, questAnswer_1EndKor, questAnswer_1EndEng)
HEXFIEF_COLUMNS(QuestAnswer2End, QuestDataRow, questAnswer_2EndKor, questAnswer_2EndEng)
HEXFIEF_COLUMNS(QuestAnswer3End, QuestDataRow, questAnswer_3EndKor, questAnswer_3EndEng)

const std::string& Job(const HeroDataRow* row) { return row ? TD::TextString("HeroJob_" + row->job) : kNoText; }

}  // namespace hexfief::VrbDataUtil
