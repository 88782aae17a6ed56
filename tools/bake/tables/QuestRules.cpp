/*
 * Checks the quest and tutorial tables, with CheckQuestRows as the entry. A quest's conditions and
 * results are read as a type and a figure, and the type decides whether the figure must name a
 * row, be a number or be left alone. The results also show whether the player can always close the
 * quest's dialog. Two further passes look at the order of rows, on which the choice of the next
 * guide quest and the tutorial steps depend.
 */
#include "bake/tables/TableRules.h"
#include "engine/core/Format.h"
#include "game/tables/Rows.h"

namespace hexfief {
namespace {

void CheckNumber(TableSet& set, const QuestDataRow* quest, NamedEnum auto type, const std::string& figure) {
    set.Expect(quest, ParseInt(figure).has_value(), Format("{0} needs a whole number", type));
}

void CheckCondition(TableSet& set, const QuestDataRow* quest, const QuestCondition& condition) {
    using enum QuestConditionType;
    const auto& [type, figure] = condition;
    // The comparison relies on the order in which the enum declares its values. The figure of
    // these types is not checked, and without this early return the default case would demand a
    // whole number.
    if (type >= OwnKnight && type <= OwnMerchant) return;
    switch (type) {
        case None: return;
        case CompleteQuest: return void(set.NeedRow<QuestDataRow>(quest, figure));
        case OwnHero:
        case NotOwnHero: return void(set.NeedRow<HeroDataRow>(quest, figure));
        case OwnUnit:
        case NotOwnUnit:
        case OwnUnitSquad:
        case NotOwnUnitSquad: return void(set.NeedRow<CombatUnitDataRow>(quest, figure));
        case BattleVictorySquad: return void(set.NeedRow<EnemyTroopDataRow>(quest, figure));
        case DayNight: return set.Expect(quest, figure == "day" || figure == "night", "DayNight needs day or night");
        case HexType: {
            const auto matches = [&](const auto* terrain) { return Contains(terrain->id, condition.figure); };
            return set.Expect(quest, set.Any<TerrainTileDataRow>(matches), "HexType matches no terrain");
        }
        // Any type not handled above must carry a whole number, so a new type whose figure is an
        // id or a word needs a case of its own.
        default: return CheckNumber(set, quest, type, figure);
    }
}

void CheckResult(TableSet& set, const QuestDataRow* quest, const QuestResult& result) {
    using enum QuestResultType;
    const auto& [type, figure, count] = result;
    // The count is checked before the type is looked at, since the branches below return. An empty
    // count is accepted for every type.
    if (!count.empty()) CheckNumber(set, quest, type, count);
    if (type >= OwnKnight && type <= OwnMerchant) return;
    if ((type >= AppearNeutGold && type <= DispearNeutIron) ||
        (type >= AppearMfgNeutGold && type <= AppearMfgNeutIron)) {
        return void(set.NeedRow<BuildingDataRow>(quest, figure));
    }
    switch (type) {
        case None:
        case BattleStart:
        case GetRandomUnit:
        case GetSpellCardRandom:
        case GetPassiveRandom: return;
        case GetHero: return set.NeedHero(quest, figure, false);
        case MonsterInvade: return void(set.NeedRow<MonsterDataRow>(quest, figure));
        case GetUnit: return void(set.NeedRow<CombatUnitDataRow>(quest, figure));
        case GetSpellCard:
        case LostSpellCard: return void(set.NeedRow<SpellcardDataRow>(quest, figure));
        case GetPassive: return void(set.NeedRow<PassiveSkillDataRow>(quest, figure));
        case StageClear: return void(set.NeedRow<StageDataRow>(quest, figure));
        case GetSpellCardRandomTier: {
            // A grade whose one card is spell_001 counts as having none, since that card is left
            // out.
            const auto isOfGrade = [&](const auto* card) {
                return EnumName(card->grade) == result.figure && card->id != "spell_001";
            };
            return set.Expect(quest, set.Any<SpellcardDataRow>(isOfGrade), Format("no card has grade {0}", figure));
        }
        case DayNightChange:
            return set.Expect(quest, figure == "day" || figure == "night", "DayNightChange needs day or night");
        case ExpMinus: return set.Expect(quest, false, "ExpMinus is not supported");
        default: return CheckNumber(set, quest, type, figure);
    }
}

/// Whether the result can lock its answer.
bool CanBeUnavailable(QuestResultType type) {
    using enum QuestResultType;
    constexpr QuestResultType kOthers[] = {GoldMinus,           WoodMinus,          IronMinus,
                                           SentimentCountUnder, SentimentCountOver, MonsterInvade};
    // Both spans depend on the enum's declaration order, so a value inserted into one of them
    // makes its answer count as lockable.
    return (type >= DispearNeutGold && type <= OwnMerchant) || (type >= GetSpellCard && type <= LostSpellCard) ||
           std::ranges::count(kOthers, type) > 0;
}

// One lockable result is enough to lock its answer, and one answer that stays open is enough for
// the dialog. With two answers, the first holding GoldMinus and the second no lockable result, the
// quest passes. The results of all three answers are checked, even those beyond questAnswerFigure,
// but an answer beyond it cannot count as a way out. A quest with no answers can close as well.
void CheckQuest(TableSet& set, const QuestDataRow* quest) {
    for (int index = 0; index <= 2; ++index) CheckCondition(set, quest, quest->Condition(index));

    const int answers = quest->questAnswerFigure;
    bool canClose = answers == 0;
    for (int answer = 1; answer <= 3; ++answer) {
        bool open = answer <= answers;
        for (int slot = 1; slot <= 3; ++slot) {
            const QuestResult result = quest->Result(answer, slot);
            CheckResult(set, quest, result);
            open = open && !CanBeUnavailable(result.type);
        }
        canClose = canClose || open;
    }
    set.Expect(quest, answers >= 0 && answers <= 3, "questAnswerFigure must be 0 to 3");
    set.Expect(quest, canClose, "needs an answer that is always available, or its dialog cannot close");
    set.Expect(quest, quest->questType != QuestType::Random || ParseInt(quest->id), "a Random quest's id is a number");
    if (!quest->questStartNpcImage.empty()) set.NeedSprites(quest, {quest->questStartNpcImage});
}

/// The next guide quest is the first row that may start, whatever its type. Without a row that always may, a
/// repeatable quest would take that place and pay for ever.
void CheckOrder(TableSet& set) {
    const auto& quests = set.Rows<QuestDataRow>();
    if (quests.empty()) return;
    set.Expect(quests[0], quests[0]->id == "0", "the first quest must be \"0\"");

    const auto isGuide = [](const QuestDataRow* quest) { return quest->questType == QuestType::Guide; };
    // Every row before rest is a guide quest, so rest is the row that a search reaches when no
    // guide quest may start. In the order Guide, Etc, Random, Guide it is the second row, and the
    // fourth is reported as late.
    const auto rest = std::ranges::find_if_not(quests, isGuide);
    if (rest == quests.end()) return;
    const QuestDataRow* stop = *rest;
    set.Expect(stop,
               stop->questType == QuestType::Etc && stop->forcedStartQuest == QuestStartType::Normal &&
                   stop->Condition(1).type == QuestConditionType::None &&
                   stop->Condition(2).type == QuestConditionType::None,
               "the guide quests must be followed by an Etc row that is not Forced and has no start condition");
    const auto late = std::find_if(rest, quests.end(), isGuide);
    if (late != quests.end()) set.Expect(*late, false, "guide quests must come before all others");
}

void CheckTutorial(TableSet& set) {
    std::map<int, int> steps;
    for (const auto* step : set.Rows<FTUEDataRow>()) {
        // A group's entry starts at 0 when first touched, so rows of different groups may be mixed
        // as long as each group counts 0, 1, 2 on its own. After the loop the entry holds the
        // group's number of rows, which the check for missing groups relies on.
        set.Expect(step, step->index == steps[step->group]++, "a group's indexes must count up from 0");
        set.Expect(step, std::abs(step->fingerDirection) == 1, "fingerDirection must be 1 or -1");
        if (!step->dialogId.empty()) set.NeedRow<FTUETextRow>(step, step->dialogId);
    }
    // The screens start these groups by number, group 6 at its second step.
    std::vector<std::string> missing;
    for (const int group : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 70, 90}) {
        // A group without rows reads as 0 and is listed. Group 6 with a single row is listed too,
        // as 1 is below 2.
        if (steps[group] < (group == 6 ? 2 : 1)) missing.push_back(ToText(group));
    }
    set.Expect(nullptr, missing.empty(), "FTUE lacks steps of the groups " + Join(missing, ", "));
    for (const auto* line : set.Rows<FTUETextRow>()) {
        if (!line->questStartNpcImage.empty()) set.NeedSprites(line, {line->questStartNpcImage});
    }
}

}  // namespace

void CheckQuestRows(TableSet& set) {
    // The opening, the quests that start tutorial groups, and the three bosses.
    for (const int id : {0, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 16}) set.NeedRow<QuestDataRow>(nullptr, ToText(id));
    for (const auto* quest : set.Rows<QuestDataRow>()) CheckQuest(set, quest);
    CheckOrder(set);
    CheckTutorial(set);
}

}  // namespace hexfief
