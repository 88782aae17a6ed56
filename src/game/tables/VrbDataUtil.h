#pragma once

#include "game/tables/Rows.h"

/// The language switch. Each accessor gives the row's Korean or English column as stored, never falling back to the
/// other language, and empty text for a null row: a text that is missing leaves a gap on the screen rather than end
/// what the player was doing.
namespace hexfief::VrbDataUtil {

/// False until the start-up hook has chosen the language.
bool IsKor();
void SetLanguage(bool isKor);

const std::string& Name(const UnitDataRow* row);
const std::string& Desc(const UnitDataRow* row);
const std::string& Name(const HeroDataRow* row);
const std::string& Desc(const HeroDataRow* row);
const std::string& Name(const TacticDataRow* row);
const std::string& Context(const TacticDataRow* row);
const std::string& Name(const BuildingDataRow* row);
const std::string& Desc(const BuildingDataRow* row);
const std::string& PopupText(const PopupTextRow* row);
const std::string& Text(const TextDataRow* row);
const std::string& Text(const LanguageDataRow* row);
const std::string& NpcName(const FTUETextRow* row);
const std::string& NpcText(const FTUETextRow* row);
const std::string& QuestTitle(const QuestDataRow* row);
const std::string& QuestText(const QuestDataRow* row);
const std::string& QuestNpcName(const QuestDataRow* row);
const std::string& QuestStartNpcText(const QuestDataRow* row);
const std::string& QuestAnswer1(const QuestDataRow* row);
const std::string& QuestAnswer2(const QuestDataRow* row);
const std::string& QuestAnswer3(const QuestDataRow* row);
const std::string& QuestAnswer1End(const QuestDataRow* row);
const std::string& QuestAnswer2End(const QuestDataRow* row);
const std::string& QuestAnswer3End(const QuestDataRow* row);

/// The Text row "HeroJob_" + the hero's job.
const std::string& Job(const HeroDataRow* row);

}  // namespace hexfief::VrbDataUtil
