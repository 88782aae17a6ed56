#pragma once

#include "engine/core/Enum.h"

namespace hexfief {

/// The ids of the event bus. Tutorial rows store these numbers, so the order is fixed.
HEXFIEF_ENUM(GameEvent, None, AllTilesLoaded, ResourceChanged, HeroChanged, UnitChanged, DomainChanged, HeroSelected,
             TeamHeroSelected, TeamUnitSelected, HeroSlotClicked, UnitSlotClicked, QuestReady, ShowQuestToast,
             QuestToastClicked, QuestChoiceClicked, ShowQuestCanClear, QuestEventEnd, CheckQuestClear,
             RandomShowQuestToast, RandomHideQuestToast, BuildingQuestEnd, ZoomCamera, MAP_OnTileClick,
             MAP_OnTileClickUp, MAP_OnNoTileClick, MAP_StopPlayer, MAP_ConstructStart, MAP_UpgradeStart,
             MAP_ProduceStart, MAP_GetResource, MAP_GetNeutResource, MAP_EditUnitTeam, MAP_SelectUnitTeam,
             MAP_ShowTileHighlight, MAP_EnterField, MAP_ExitField, MAP_InteractObject, FIELD_OnClick_PlayerSquad,
             FIELD_OnClick_EnemySquad, FIELD_OnClick_NeutralSquad, FIELD_OnClick_PlayerOutpost,
             FIELD_OnClick_EnemyOutpost, FIELD_OnClick_NeutralOutpost, FIELD_OnClick_Tile, FIELD_OnClick_Building,
             FIELD_Hero_UpdateHpGauge, FIELD_OnClick_TilePos, FIELD_OnTriggerEnter_EngageSquad, FIELD_ExitToMap_Win,
             FIELD_ExitToMap_Lose, FIELD_ExitToMap_Retire, FIELD_FISNISH_TO_MAP, BATTLE_SETUP, BATTLE_UPDATE_TIME,
             BATTLE_XXX, BATTLE_OnClick_Camera_Follow_RandomUnit, BATTLE_OnClick_HeroSlot, BATTLE_ExitToField,
             BATTLE_EndBattle_FromMap, COMBAT_SpellCard_BeginDrag, COMBAT_SpellCard_Drag, COMBAT_SpellCard_EndDrag,
             COMBAT_SpellCard_Play, COMBAT_SpellCard_CancleCast, COMBAT_Sequence_ShowStart, COMBAT_Sequence_HideStart,
             COMBAT_Sequence_ShowVictory, COMBAT_Sequence_ShowDefeat, COMBAT_Sequence_ClickEnd, UI_ItemBuildingSelected,
             UI_ShowResourcePopup, UI_ItemMfgUnitTypeClicked, UI_SetTimeLeft, UI_ProducingUnits, UI_ProducingEnd,
             UI_ShowFinger, UI_ShowFTUE, LoadingProgress, FTUE_FinishGroup, FTUE_event_field3, FTUE_event_field5,
             FTUE_event_field8, FTUE_event_field10, MapPlayReady, StaminaChanged, TeleportPlayer, SetViewRange,
             CombatStart, CombatEnd, CombatWin, CombatLose, DomainObjectBuilt, FreeGachaUpdate, LordLevelUp,
             UpdateSquadUnits, UpdateExp, ProducingGacha, TentAdded, StartProdRareGacha, StartProdEpicGacha,
             ItemSpellCardClicked, StartGacha, StartGachaEffect, StartGachaEffectHideCanvas, EndGachaEffect,
             ShowGachaToast, HideGachaToast, OpenDomain, HideCombatIcon, PathPoint, UnitDeleteSlotSelected,
             UI_SelectDomainObject, UI_SquadUnitSelected, UI_MoveSquadUnit, UI_MoveReserveUnit, UI_UnitsMoved,
             UI_MoveDeleteUnit, UI_UnitDeleteMoved);

}  // namespace hexfief
