/*
 * Declares the enumerations that quest rows use as column types: the kind of quest, how it starts,
 * what it requires and what an answer brings. In QuestDataRow a condition or result type is paired
 * with a figure kept as text, and Condition() and Result() hand out the pairs. RowSchema turns
 * each value into its int and back with a plain cast, so a stored number is not checked against
 * the list. A new name therefore belongs at the end of its list: put in the middle, it would shift
 * every later name and change what existing rows mean.
 */
#pragma once

#include "engine/core/Enum.h"

namespace hexfief {

// Quest rows store these as numbers, so the order of every list is fixed.

/// Guide quests form the main chain; Pub and Village quests start at their buildings; Etc quests show no toast.
HEXFIEF_ENUM(QuestType, None, Guide, Pub, Village, Random, Etc);

/// A Forced guide quest opens its first dialog by itself.
HEXFIEF_ENUM(QuestStartType, Normal, Forced);

// Numbered by position: None is 0, And is 1, Or is 2. A new name placed before Or would turn it
// into 3, and a cell stored as 2 would then read back as the new name. A quest row keeps one of
// these beside its two start conditions, but choosing Or does not relax them.
HEXFIEF_ENUM(QuestConditionOperator, None, And, Or);
// Kept in a quest row's questAnswerOption, apart from questAnswerFigure, which holds how many
// choices there are. Row fields are value-initialised, so a fresh row starts at number 0, which is
// None here; keep None first so that an unset column goes on meaning no answer type.
HEXFIEF_ENUM(QuestAnswerType, None, Continue, Select);

/// A name ending in Under holds strictly below the figure, one ending in Over strictly above it.
HEXFIEF_ENUM(QuestConditionType, None, CompleteQuest, OwnDomainCount, OwnDomainCountOver, GoldCountUnder, GoldCount,
             GoldCountOver, WoodCountUnder, WoodCount, WoodCountOver, IronCountUnder, IronCount, IronCountOver,
             SentimentCountUnder, SentimentCountOver, FarmCountUnder, FarmCount, FarmCountOver, SawmillCountUnder,
             SawmillCount, SawmillCountOver, SteelMillCountUnder, SteelMillCount, SteelMillCountOver,
             WindmillCountUnder, WindmillCountOver, WoodcuttersHouseCountUnder, WoodcuttersHouseCountOver,
             IronMineCountUnder, IronMineCountOver, SmallPileofGoldCountUnder, SmallPileofGoldCountOver,
             SmallPileofWoodCountUnder, SmallPileofWoodCountOver, SmallPileofIronCountUnder, SmallPileofIronCountOver,
             PileofGoldCountUnder, PileofGoldCountOver, PileofWoodCountUnder, PileofWoodCountOver, PileofIronCountUnder,
             PileofIronCountOver, LargePileofGoldCountUnder, LargePileofGoldCountOver, LargePileofWoodCountUnder,
             LargePileofWoodCountOver, LargePileofIronCountUnder, LargePileofIronCountOver, SwordAcademyCountUnder,
             SwordAcademyCount, SwordAcademyCountOver, SpearLodgeCountUnder, SpearLodgeCount, SpearLodgeCountOver,
             AxemanCampCountUnder, AxemanCampCount, AxemanCampCountOver, HammerHallCountUnder, HammerHallCount,
             HammerHallCountOver, StablesofValorCountUnder, StablesofValorCount, StablesofValorCountOver, OwnHero,
             NotOwnHero, OwnKnight, OwnPaladin, OwnWarrior, OwnRanger, OwnTactician, OwnWitch, OwnPriest, OwnMerchant,
             OwnHeroCountOver, OwnKnightCountOver, OwnPaladinCountOver, OwnWarriorCountOver, OwnRangerCountOver,
             OwnTacticianCountOver, OwnWitchCountOver, OwnPriestCountOver, OwnMerchantCountOver, CastleLevelOver,
             FarmLevelOver, SawmillLevelOver, SteelMillLevelOver, SwordAcademyLevelOver, SpearLodgeLevelOver,
             AxemanCampLevelOver, HammerHallLevelOver, StablesofValorLevelOver, UnitCountUnder, UnitCount,
             UnitCountOver, HeroLevelOver, MonsterCountUnder, JewelCountUnder, JewelCount, JewelCountOver,
             LordLevelUnder, LordLevel, LordLevelOver, HexType, DayNight, LordAttackUnder, LordAttackOver,
             LordDefenceUnder, LordDefenceOver, LordLuckUnder, LordLuckOver, LordCommandUnder, LordCommandOver,
             StaminaUnder, StaminaOver, OwnUnitSquad, NotOwnUnitSquad, OwnUnit, NotOwnUnit, BattleVictory,
             BattleVictorySquad, UnitCountUnderSquad, UnitCountOverSquad);

/// What an answer gives, takes or demands.
HEXFIEF_ENUM(QuestResultType, None, GoldPlus, GoldMinus, WoodPlus, WoodMinus, IronPlus, IronMinus, SentimentPlus,
             SentimentMinus, SentimentCountUnder, SentimentCountOver, GetSwordManTier1, GetSwordManTier2,
             GetSwordManTier3, GetSpearManTier1, GetSpearManTier2, GetSpearManTier3, GetAxeManTier1, GetAxeManTier2,
             GetAxeManTier3, GetHammerManTier1, GetHammerManTier2, GetHammerManTier3, GetCavalryTier1, GetCavalryTier2,
             GetCavalryTier3, AppearNeutGold, AppearNeutWood, AppearNeutIron, DispearNeutGold, DispearNeutWood,
             DispearNeutIron, BattleStart, UnitMinus, OwnKnight, OwnPaladin, OwnWarrior, OwnRanger, OwnTactician,
             OwnWitch, OwnPriest, OwnMerchant, GetHero, AppearMfgNeutGold, AppearMfgNeutWood, AppearMfgNeutIron,
             MonsterInvade, JewelPlus, JewelMinus, LordAttackPlus, LordAttackMinus, LordDefencePlus, LordDefenceMinus,
             LordLuckPlus, LordLuckMinus, LordCommandPlus, LordCommandMinus, ExpPlus, ExpMinus, GetUnit, GetRandomUnit,
             GetRandomUnitTier, GetSpellCard, GetSpellCardRandom, GetSpellCardRandomTier, LostSpellCard, GetPassive,
             GetPassiveRandom, DayNightChange, StageClear, StaminaPlus, StaminaMinus);

}  // namespace hexfief
