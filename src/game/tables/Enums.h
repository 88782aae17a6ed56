#pragma once

#include "engine/core/Enum.h"

namespace hexfief {

// Tables and the save file store these as numbers, so the order of every list is fixed.

HEXFIEF_ENUM(ResourceType, None, NoScrap, Sentiment, Gold, Wood, Iron, SwordMan, SpearMan, AxeMan, HammerMan, HorseMan,
             Jewel, SkillCard, Exp, Unit);

HEXFIEF_ENUM(FactionType, Player, Enemy, Neutral);

/// Mfg buildings produce for ever, Neut sites pay their stock once, LinkQuest buildings offer quests.
HEXFIEF_ENUM(BuildingTileType, None, MainCastle, MfgResourceGold, MfgResourceWood, MfgResourceIron, MfgNeutResourceGold,
             MfgNeutResourceWood, MfgNeutResourceIron, NeutResourceGold, NeutResourceWood, NeutResourceIron,
             LinkQuestHero, LinkQuestSentiment, MfgSwordMan, MfgSpearMan, MfgAxeMan, MfgHammerMan, MfgHorseMan,
             Fortress, Camp, Post);

HEXFIEF_ENUM(UpgradeConditionType, None, NoMoreUpgrade, UseGold, UseWood, UseIron, MainCastleLv, OwnDomain, Sentiment);

/// A soldier's class. Its order differs from AttackType's and HeroSkillType's: never convert by number.
HEXFIEF_ENUM(UnitType, Axe, Spear, Sword, Hammer, Cavalry, Monster);

/// The lower-cased name is the id of the Affinity row.
HEXFIEF_ENUM(AttackType, Sword, Axe, Spear, Hammer, Cavalry, Hero, Monster);

/// The number is the position in an Affinity row.
HEXFIEF_ENUM(ArmorType, SwordArmor, AxeArmor, SpearArmor, HammerArmor, CavalryArmor, HeroArmor, MonsterArmor);

/// A spell card's grade.
HEXFIEF_ENUM(GradeType, F, E, D, C, B, A, S, SS, SSR, EX);

HEXFIEF_ENUM(GachaGrade, Common, Rare, Epic);

/// The number is the position in a hero's `domainSkillValues`.
HEXFIEF_ENUM(DomainSkillType, Construct, Farm, Logging, Mining, Collect);

/// What a building asks of the hero placed on it.
HEXFIEF_ENUM(HeroSkillType, None, Construct, Farm, Logging, Mining, Collect, AptSwordMan, AptSpearMan, AptAxeMan,
             AptHammerMan, AptHorseMan);

/// The kinds of the lord's passive skills.
HEXFIEF_ENUM(PassiveSkillType, None, LongRangeAttack, CloseRangeAttack, LongRangeDefense, CloseRangeDefense, HP,
             MoveSpeed, LongRangeDistance, LordAttack, LordDefense, LordLuck, CritMagnification, LordCommand,
             StaminaRecovery, Exp, Sight, SpellCardMax, OccupyResource, SpellCardNoSpend, MagicAttack);

HEXFIEF_ENUM(MapObjectType, None, ItemGold, ItemWood, ItemIron, ItemJewel, ItemRandom, LinkQuest, ArrangeUnit, SetView,
             Portal, SetStamina, StartingPoint, BuildingRegenPoint, MonsterRegenPoint, RandomQuestPoint);

/// A random item or regeneration point draws among the rows of its own category.
HEXFIEF_ENUM(MapObjectCategory, ResourceOnce, LordEnhance, Stamina, Battle, Etc, MonsterPoint, RandomQuestPoint,
             StartingPoint);

/// Normal units can always be drawn, an Elite only while none of it is owned, a Monster never.
HEXFIEF_ENUM(CombatUnitType, Normal, Elite, Monster);

/// The column in which a combat unit spawns.
HEXFIEF_ENUM(CombatPosType, Front, Mid, Back);

HEXFIEF_ENUM(CombatAttackType, Melee, PhysicProjectile, MagicProjectile);

/// Picks a card's sound; Damage also shakes the camera.
HEXFIEF_ENUM(SpellGoalType, Damage, Buff, Heal, Debuff);

HEXFIEF_ENUM(SpellTargetType, EnemyAll, EnemyArea, PlayerAll, PlayerArea);

/// The Abs kinds act at once; the others last for the effect's duration.
HEXFIEF_ENUM(SpellValueType, None, AbsSpellDamage, AbsHeal, IncPctDamage, IncPctArmorFlat, IncPctMoveSpeed,
             IncPctAttackSpeed, FixKnockbackChance, DecPctDamage, DecPctArmorFlat, DecPctMoveSpeed, DecPctAttackSpeed);

/// What is appended to a Language id: nothing, "_name" or "_desc".
HEXFIEF_ENUM(LanguageSuffixType, None, Name, Desc);

}  // namespace hexfief
