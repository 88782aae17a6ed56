#pragma once

#include "engine/core/Enum.h"

namespace hexfief {

HEXFIEF_ENUM(HeroID, None, Hero001 = 100, Hero001_v01, Hero002 = 200, Hero002_v01, Hero003 = 300, Hero003_v01,
             Hero004 = 400, Hero004_v01, Hero005 = 500, Hero005_v01, Hero006 = 600, Hero006_v01, Hero007 = 700,
             Hero007_v01, Hero008 = 800, Hero008_v01, Npc_Commoner = 1000);

/// In blocks: wild things, raiders, the dead, guardians and bosses. No code depends on the values.
HEXFIEF_ENUM(MonsterID, NONE, Slime, Wolf, Boar, Crab, Toad, Bat, Goblin = 1001, GoblinArcher, GoblinShaman, Bandit,
             Brute, Skeleton = 2001, SkeletonArcher, Wraith, Ghoul, Lich, Golem = 3001, Treant, Gargoyle, Wisp,
             Troll = 4001, Kraken, Dragon, Giant);

HEXFIEF_ENUM(ItemID, None, Coin);

}  // namespace hexfief
