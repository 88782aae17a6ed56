#pragma once

// Every row type.
#include "game/tables/BattleRows.h"
#include "game/tables/CombatRows.h"
#include "game/tables/HeroRows.h"
#include "game/tables/MapRows.h"
#include "game/tables/QuestRows.h"
#include "game/tables/TextRows.h"
