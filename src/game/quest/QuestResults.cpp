/*
 * Turns a quest result, a type with figures kept as text, into its effect on the game, its line of
 * text and the answer to whether it may be chosen. A constant table maps each supported type to a
 * rule, and the functions at the end look the rule up and run the part they need. Applying and
 * describing first pass the figures through one reader, which logs what it cannot read and stops
 * there; availability works on the raw result. Random rewards need a draw beforehand, whose id
 * must stand in the figure when the result is applied. The player, the map and the clock are
 * changed through their singletons, and no state is kept here.
 */
#include "game/quest/QuestResults.h"

#include "engine/core/Random.h"
#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/map/TilemapManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/player/StaminaManager.h"
#include "game/quest/QuestConditions.h"
#include "game/quest/QuestManager.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief::QuestResults {
namespace {

using enum QuestResultType;
using Building = BuildingTileType;

/// The basic card, which no reward draws.
constexpr std::string_view kUndrawnCard = "spell_001";

// Fetched anew at each call: the table of rules is built before the game runs, so a rule must look
// the player up when it is used, not when it is made.
PlayInfo& Info() { return *PlayInfo::Inst(); }

/// A result's figures, once they are known to be sound.
struct Terms {
    // The figure exactly as the row has it, even when it is a number.
    std::string id;
    // 0 when the figure is not a number, as with ids; only rules that check with Number should
    // rely on it.
    int amount = 0;
    // From the second figure, and 1 when that is empty. Only ReserveUnits uses it.
    int count = 1;
    /// How the text names the figure.
    std::string shown;
};

// What a figure must be. Each gives its name for the player, or nothing for a figure that will not do.

using Figure = std::optional<std::string> (*)(const std::string& figure);

// Accepts an empty figure too, for rules that ignore it or judge it themselves.
std::optional<std::string> Anything(const std::string& figure) { return figure; }

std::optional<std::string> Number(const std::string& figure) {
    const auto number = ParseInt(figure);
    return number ? std::optional(ToText(*number)) : std::nullopt;
}

// Refuses an id without a row. Recruit and the StageClear rule dereference their rows unchecked
// and rely on this.
template <class Row>
std::optional<std::string> IdOf(const std::string& id) {
    if (!LocalDb::GetData<Row>(id)) return std::nullopt;
    return TD::LanguageString(id, LanguageSuffixType::Name);
}

/// A card that the player may hold though no row names it any more, as one kept in an older save: it is lost all
/// the same, under its name if it has one.
std::optional<std::string> HeldCard(const std::string& id) { return TD::LanguageString(id, LanguageSuffixType::Name); }

std::optional<std::string> BuildingName(const std::string& id) {
    return VrbDataUtil::Name(LocalDb::GetData<BuildingDataRow>(id));
}

// Stricter than BuildingName, because SiteAppears builds by this very id and so needs its row.
std::optional<std::string> BuildingId(const std::string& id) {
    return LocalDb::GetData<BuildingDataRow>(id) ? BuildingName(id) : std::nullopt;
}

// A part left out has a meaning: without `apply` nothing changes, and without `describe` there is
// no text. The functions below fill these members by position, so their order must stay.
struct Rule {
    Figure figure = Anything;
    std::function<void(const Terms&)> apply;
    std::function<std::string(const Terms&)> describe;
    /// Without one, it is always available.
    std::function<bool(const QuestResult&)> available;
};

// The text is looked up when it is shown, not when the table is built. The returned function keeps
// only a view of the id, so pass a literal or something that lives as long as the table.
auto Says(std::string_view popupTextId) {
    return [popupTextId](const Terms& terms) { return Format(TD::PopupString(popupTextId), terms.shown); };
}

/// Whether `held` covers the result's figure.
bool Covers(int held, const QuestResult& result) {
    // Availability is asked before any figure is checked, so the price is parsed here. One that
    // cannot be read counts as not covered. Holding 50 covers "50" but not "51".
    const auto price = ParseInt(result.figure);
    return price && held >= *price;
}

// Goes through double because negating the lowest int would overflow.
int Negated(int amount) { return ToInt(-double(amount)); }

// Amounts.

Rule Gain(ResourceType type, std::string_view text) {
    return {Number, [type](const Terms& terms) { Info().AddResource(type, terms.amount); }, Says(text)};
}

Rule Lose(ResourceType type, std::string_view text) {
    // No availability check, so the answer can be chosen whatever the player holds. A figure of
    // "25" adds -25.
    return {Number, [type](const Terms& terms) { Info().AddResource(type, Negated(terms.amount)); }, Says(text)};
}

// As Lose, but the answer is locked while the player holds less than the price. Apply does not ask
// again, so the check belongs before the choice.
Rule Pay(ResourceType type, std::string_view text) {
    Rule rule = Lose(type, text);
    rule.available = [type](const QuestResult& result) { return Covers(Info().GetResource(type), result); };
    return rule;
}

Rule ChangeStamina(float sign, std::string_view text) {
    return {Number, [sign](const Terms& terms) { StaminaManager::Inst()->AddStamina(sign * float(terms.amount)); },
            Says(text)};
}

/// Gains and losses share one text, which says by how much the stat changes: a loss shows its minus sign, or the
/// player would read a loss as a gain.
Rule ChangeLord(int (Lord::*get)() const, void (Lord::*set)(int), double sign, std::string_view text) {
    // `sign` is a double, so the sum cannot overflow an int before ToInt. With an attack of 12,
    // LordAttackMinus and "3" give 12 + -1 * 3 = 9, and the text shows -3.
    return {Number,
            [=](const Terms& terms) {
                Lord& lord = *Info().PlayerLord;
                (lord.*set)(ToInt((lord.*get)() + sign * terms.amount));
            },
            [=](const Terms& terms) { return Format(TD::PopupString(text), ToInt(sign * terms.amount)); }};
}

/// Changes nothing, and locks its answer while the condition fails.
Rule Demand(QuestConditionType condition) {
    // With no `apply` and the default figure check, the figure goes unread to QuestConditions,
    // which alone decides what it means.
    return {.available = [condition](const QuestResult& result) {
        return QuestConditions::Holds({condition, result.figure});
    }};
}

// Soldiers, units, heroes, cards and skills.

Rule Soldiers(UnitType type, int tier) {
    return {Number,
            [=](const Terms& terms) {
                // The figure is a head count; the unit itself comes from the rule's tier and type.
                // Without such a row nothing is added.
                if (const UnitDataRow* row = TD::Unit(tier, type)) Info().AddUnit(row->id, terms.amount);
            },
            [=](const Terms& terms) {
                return Format(TD::PopupString("GetSoldier"), VrbDataUtil::Name(TD::Unit(tier, type)), terms.amount);
            }};
}

// Shared by the fixed and the random types, so a random one must already carry its drawn unit id:
// a tier left in the figure would be looked up as an id. A second figure of "3" adds three units.
Rule ReserveUnits() {
    return {IdOf<CombatUnitDataRow>, [](const Terms& terms) { Info().AddReserveUnit(terms.id, terms.count); },
            Says("UnitPlus")};
}

Rule Card() {
    // The stock limit is tested only by the last function, for availability: with a stock of 10,
    // nine cards leave the answer open and ten lock it. Applying adds the card without looking at
    // the limit.
    return {IdOf<SpellcardDataRow>, [](const Terms& terms) { Info().AddSpellcard(TD::SpellCard(terms.id)); },
            Says("SpellCardPlus"),
            [](const QuestResult&) { return TotalCount(Info().Spellcards) < Info().PlayerLord->SpellCardStock(); }};
}

Rule Skill() {
    return {IdOf<PassiveSkillDataRow>, [](const Terms& terms) { Info().PlayerLord->AddSkill(terms.id); },
            Says("SkillAcquisition")};
}

void Recruit(const Terms& terms) { Info().AddHero(terms.id, TD::Hero(terms.id)->levelAppearance); }

// The map.

/// Once monsters roam, one that suits the domain's size may settle on a new site.
void RollMonster(Vec3i cell) {
    if (!QuestConditions::IsCleared(TD::Config_String(TD::ID_monster_create_quest))) return;
    if (Random::Range(0, 100) > TD::Config_Int(TD::ID_monster_create_prop)) return;
    const Ref<TilemapManager> map = TilemapManager::Inst();
    // Signed, so that having no buildings gives -1 instead of wrapping round. With six buildings
    // the size is 5: monsters with a domainCount of 4 drop out, those with 5 or more stay.
    const auto domainSize = std::ssize(map->GetBuildingsOfFaction(FactionType::Player)) - 1;
    // A local copy of the list, so thinning it out leaves the table whole.
    RowList<MonsterDataRow> monsters = TD::Monsters();
    std::erase_if(monsters, [domainSize](const MonsterDataRow* monster) { return monster->domainCount < domainSize; });
    if (!monsters.empty()) map->ArrangeMonsterToTile(Random::Pick(monsters)->id, cell);
}

/// Has `build` fill a free cell near the castle, and points the player to it.
void BuildNearCastle(const std::function<void(TilemapManager&, Vec3i)>& build) {
    const Ref<TilemapManager> map = TilemapManager::Inst();
    const Vec3i cell = map->GetRandomEmptyCellPos();
    // Without a free cell nothing is built, and neither finger nor camera moves.
    if (cell == kNoCell) return;
    build(*map, cell);
    // Looked up only after `build` has run, since the finger must point to the object that now
    // stands there.
    if (const auto tile = map->GetTileInOrder(cell)) {
        EventManager::RequestEvent(GameEvent::UI_ShowFinger, {&tile->Object(), false});
    }
    map->MoveCameraToTile(cell);
}

Rule SiteAppears(std::string_view text) {
    const auto apply = [](const Terms& terms) {
        // `terms` may be held by reference because BuildNearCastle calls this before it returns.
        // The inner callback copies the cell, so it stays valid whenever BuildTile calls it.
        BuildNearCastle([&terms](TilemapManager& map, Vec3i cell) {
            map.BuildTile(terms.id, cell, FactionType::Neutral, [cell] { RollMonster(cell); });
        });
    };
    return {BuildingId, apply, Says(text)};
}

// What is built follows from the rule's type; the figure only names it in the text. Unlike
// SiteAppears, no monster is rolled for.
Rule MineAppears(Building type, std::string_view text) {
    const auto apply = [type](const Terms&) {
        BuildNearCastle(
            [type](TilemapManager& map, Vec3i cell) { map.BuildTileOfType(type, cell, FactionType::Neutral); });
    };
    return {BuildingName, apply, Says(text)};
}

Rule SiteVanishes(Building type, std::string_view text) {
    const auto apply = [type](const Terms&) {
        const Ref<TilemapManager> map = TilemapManager::Inst();
        // Removes one site at random. The last one may have gone since the answer was offered, and
        // then nothing happens.
        if (const auto site = map->GetRandomBuildingOfType(type, FactionType::Neutral)) map->RemoveTile(site->cellPos);
    };
    const auto exists = [type](const QuestResult&) {
        // Exists comes first, so that asking about an answer while there is no map does not reach
        // for one.
        return TilemapManager::Exists() &&
               !TilemapManager::Inst()->GetAllBuildingOfType(type, FactionType::Neutral).empty();
    };
    return {BuildingName, apply, Says(text), exists};
}

void SetTimeOfDay(const Terms& terms) {
    const Ref<GamePlayManager> play = GamePlayManager::Inst();
    // Only the exact figure "day" brings day; every other text, an empty one included, brings
    // night. The light and the sight are applied after the change.
    play->dayTime = terms.id == "day" ? DayTimeType::Day : DayTimeType::Night;
    play->ApplyDayLight();
    play->ApplySight();
}

void RefuseExpMinus(const Terms&) {
    NDebug::LogError("ExpMinus is not supported : 구현필요하면 프로그래머를 찾아주세요");
}

// A type missing here can neither be applied, described nor chosen, whereas None has an empty rule
// and so may be chosen. A new result type therefore needs an entry even if it does nothing.
const std::map<QuestResultType, Rule> kRules = {
    {None, {}},

    {GoldPlus, Gain(ResourceType::Gold, "GoldPlus")},
    {GoldMinus, Pay(ResourceType::Gold, "GoldMinus")},
    {WoodPlus, Gain(ResourceType::Wood, "WoodPlus")},
    {WoodMinus, Pay(ResourceType::Wood, "WoodMinus")},
    {IronPlus, Gain(ResourceType::Iron, "IronPlus")},
    {IronMinus, Pay(ResourceType::Iron, "IronMinus")},
    {JewelPlus, Gain(ResourceType::Jewel, "JewelPlus")},
    {JewelMinus, Pay(ResourceType::Jewel, "JewelMinus")},
    {SentimentPlus, Gain(ResourceType::Sentiment, "SentimentPlus")},
    {SentimentMinus, Lose(ResourceType::Sentiment, "SentimentMinus")},
    {StaminaPlus, ChangeStamina(+1, "StaminaPlus")},
    {StaminaMinus, ChangeStamina(-1, "StaminaMinus")},

    {LordAttackPlus, ChangeLord(&Lord::Attack, &Lord::SetAttack, +1, "AttackUp")},
    {LordAttackMinus, ChangeLord(&Lord::Attack, &Lord::SetAttack, -1, "AttackUp")},
    {LordDefencePlus, ChangeLord(&Lord::Defence, &Lord::SetDefence, +1, "DefenceUp")},
    {LordDefenceMinus, ChangeLord(&Lord::Defence, &Lord::SetDefence, -1, "DefenceUp")},
    {LordLuckPlus, ChangeLord(&Lord::Luck, &Lord::SetLuck, +1, "LuckUp")},
    {LordLuckMinus, ChangeLord(&Lord::Luck, &Lord::SetLuck, -1, "LuckUp")},
    {LordCommandPlus, ChangeLord(&Lord::BaseCommand, &Lord::SetCommand, +1, "CommandUp")},
    {LordCommandMinus, ChangeLord(&Lord::BaseCommand, &Lord::SetCommand, -1, "CommandUp")},
    {ExpPlus, {Number, [](const Terms& terms) { Info().PlayerLord->AddExp(terms.amount); }, Says("ExpPlus")}},
    // It changes nothing, so it tells of nothing: the experience text would promise the player a gain.
    {ExpMinus, {.apply = RefuseExpMinus}},

    {GetSwordManTier1, Soldiers(UnitType::Sword, 1)},
    {GetSwordManTier2, Soldiers(UnitType::Sword, 2)},
    {GetSwordManTier3, Soldiers(UnitType::Sword, 3)},
    {GetSpearManTier1, Soldiers(UnitType::Spear, 1)},
    {GetSpearManTier2, Soldiers(UnitType::Spear, 2)},
    {GetSpearManTier3, Soldiers(UnitType::Spear, 3)},
    {GetAxeManTier1, Soldiers(UnitType::Axe, 1)},
    {GetAxeManTier2, Soldiers(UnitType::Axe, 2)},
    {GetAxeManTier3, Soldiers(UnitType::Axe, 3)},
    {GetHammerManTier1, Soldiers(UnitType::Hammer, 1)},
    {GetHammerManTier2, Soldiers(UnitType::Hammer, 2)},
    {GetHammerManTier3, Soldiers(UnitType::Hammer, 3)},
    {GetCavalryTier1, Soldiers(UnitType::Cavalry, 1)},
    {GetCavalryTier2, Soldiers(UnitType::Cavalry, 2)},
    {GetCavalryTier3, Soldiers(UnitType::Cavalry, 3)},
    {UnitMinus,
     {Number, [](const Terms& terms) { Info().RemoveRandomUnits(terms.amount); }, Says("QuestUnitMinus"),
      [](const QuestResult& result) { return Covers(TotalCount(Info().Units()), result); }}},

    {GetHero, {IdOf<HeroDataRow>, Recruit, Says("Quest_GetHero")}},
    {GetUnit, ReserveUnits()},
    {GetRandomUnit, ReserveUnits()},
    {GetRandomUnitTier, ReserveUnits()},
    {GetSpellCard, Card()},
    {GetSpellCardRandom, Card()},
    {GetSpellCardRandomTier, Card()},
    {LostSpellCard,
     {HeldCard, [](const Terms& terms) { Info().Spellcards.erase(terms.id); }, Says("SpellCardDisappear"),
      [](const QuestResult& result) { return Info().Spellcards.contains(result.figure); }}},
    {GetPassive, Skill()},
    {GetPassiveRandom, Skill()},

    {AppearNeutGold, SiteAppears("QuestAppearNeutGold")},
    {AppearNeutWood, SiteAppears("QuestAppearNeutWood")},
    {AppearNeutIron, SiteAppears("QuestAppearNeutIron")},
    {DispearNeutGold, SiteVanishes(Building::NeutResourceGold, "DispearNeutGold")},
    {DispearNeutWood, SiteVanishes(Building::NeutResourceWood, "DispearNeutWood")},
    {DispearNeutIron, SiteVanishes(Building::NeutResourceIron, "DispearNeutIron")},
    {AppearMfgNeutGold, MineAppears(Building::MfgNeutResourceGold, "AppearMfgNeutGold")},
    {AppearMfgNeutWood, MineAppears(Building::MfgNeutResourceWood, "AppearMfgNeutWood")},
    {AppearMfgNeutIron, MineAppears(Building::MfgNeutResourceIron, "AppearMfgNeutIron")},
    // Nobody chooses an invasion: it comes only of a quest that offers no answers.
    {MonsterInvade,
     {.figure = IdOf<MonsterDataRow>,
      .apply = [](const Terms& terms) { TilemapManager::Inst()->ArrangeMonsterToRandomTile(terms.id); },
      .available = [](const QuestResult&) { return false; }}},
    {DayNightChange, {.apply = SetTimeOfDay}},
    {StageClear,
     {IdOf<StageDataRow>, [](const Terms& terms) { QuestManager::Inst()->ClearStage(*TD::Stage(terms.id)); }}},

    {BattleStart, {.available = [](const QuestResult&) { return TotalCount(Info().Units()) > 0; }}},
    {SentimentCountUnder, Demand(QuestConditionType::SentimentCountUnder)},
    {SentimentCountOver, Demand(QuestConditionType::SentimentCountOver)},
    {OwnKnight, Demand(QuestConditionType::OwnKnight)},
    {OwnPaladin, Demand(QuestConditionType::OwnPaladin)},
    {OwnWarrior, Demand(QuestConditionType::OwnWarrior)},
    {OwnRanger, Demand(QuestConditionType::OwnRanger)},
    {OwnTactician, Demand(QuestConditionType::OwnTactician)},
    {OwnWitch, Demand(QuestConditionType::OwnWitch)},
    {OwnPriest, Demand(QuestConditionType::OwnPriest)},
    {OwnMerchant, Demand(QuestConditionType::OwnMerchant)},
};

// Null for a type without a rule. The pointer stays good because the table never changes.
const Rule* RuleOf(const QuestResult& result) {
    const auto found = kRules.find(result.type);
    return found == kRules.end() ? nullptr : &found->second;
}

std::optional<Terms> ReadTerms(const Rule& rule, const QuestResult& result) {
    const auto shown = rule.figure(result.figure);
    // An unreadable second figure refuses the whole result, even for rules that ignore the count.
    const auto count = result.figure_1.empty() ? 1 : ParseInt(result.figure_1);
    // GoldPlus with "50" and no second figure gives the id "50", the amount 50, the count 1 and
    // the shown text "50".
    if (shown && count) return Terms{result.figure, ParseInt(result.figure).value_or(0), *count, *shown};
    if (IsRandomReward(result.type) && result.figure.empty()) {
        // As when the lord has learnt every skill.
        NDebug::LogWarningFormat("[QuestManager] {0} had nothing to draw", result.type);
    } else {
        // If the first figure passed, the second must be the one at fault, so that one is logged.
        NDebug::LogErrorFormat("[QuestManager] {0} cannot read '{1}'", result.type,
                               shown ? result.figure_1 : result.figure);
    }
    return std::nullopt;
}

// Takes the rows by value, so filtering spares the caller's list. With no candidate left it gives
// an empty id instead of picking from nothing.
template <class Row>
std::string DrawId(RowList<Row> rows, auto isCandidate) {
    std::erase_if(rows, [&](const Row* row) { return !isCandidate(*row); });
    return rows.empty() ? std::string() : Random::Pick(rows)->id;
}

}  // namespace

// Does not ask IsAvailable; that is left to the caller. Figures are read before anything changes,
// so a result that cannot be read has no partial effect.
void Apply(const QuestResult& result) {
    const Rule* rule = RuleOf(result);
    if (!rule || !rule->apply) return;
    if (const auto terms = ReadTerms(*rule, result)) rule->apply(*terms);
}

// Figures are not checked in general: GoldPlus with "abc" counts as available, yet applying it
// only logs an error.
bool IsAvailable(const QuestResult& result) {
    const Rule* rule = RuleOf(result);
    return rule && (!rule->available || rule->available(result));
}

std::string Describe(const QuestResult& result) {
    const Rule* rule = RuleOf(result);
    // A result without a figure tells of nothing, and is no fault of the row.
    if (!rule || !rule->describe || result.figure.empty()) return {};
    const auto terms = ReadTerms(*rule, result);
    return terms ? rule->describe(*terms) : std::string();
}

// Goes by the enumerator's name, so renaming one can change how it is treated. A new type with
// "Random" in its name also needs a case in GetRandomRewardValueFromType, or its draw is always
// empty.
bool IsRandomReward(QuestResultType type) { return Contains(EnumName(type), "Random"); }

// Gives the id to put in place of the figure, or an empty string when nothing qualifies. The
// figure matters only to the two Tier types, as a unit's tier or as the name of a card's grade.
std::string GetRandomRewardValueFromType(QuestResultType type, const std::string& figure) {
    switch (type) {
        case GetRandomUnit:
        case GetRandomUnitTier:
            // For GetRandomUnitTier, "2" leaves only units of tier 2. A figure that is no number
            // equals no tier, so the draw comes back empty.
            return DrawId(TD::CombatUnits(), [&](const CombatUnitDataRow& unit) {
                return Contains(unit.id, "unit") && !Contains(unit.id, "elite") &&
                       (type == GetRandomUnit || unit.tier == ParseInt(figure));
            });
        case GetSpellCardRandom:
        case GetSpellCardRandomTier:
            return DrawId(TD::SpellCards(), [&](const SpellcardDataRow& card) {
                return card.id != kUndrawnCard &&
                       (type == GetSpellCardRandom ? Contains(card.id, "spell") : EnumName(card.grade) == figure);
            });
        case GetPassiveRandom: {
            // Asks for a single skill, but the list may be empty, so `front` must not be called
            // unchecked.
            const auto skills = Info().GetRandomPassiveSkills(1);
            return skills.empty() ? std::string() : skills.front();
        }
        default: return {};
    }
}

}  // namespace hexfief::QuestResults
