#pragma once

#include <limits>

#include "drive/campaign/Journal.h"
#include "game/map/TilemapManager.h"
#include "game/player/PlayInfo.h"
#include "game/screens/map/Price.h"

// The moves of a campaign. Each starts on the map with nothing over it, does one thing at most, and gives whether it
// did. What opens as a result is left to `AnswerScreen`.
namespace hexfief {

class MapObject;
class NPanel;
class TileProperty;
struct Play;

struct Habit {
    bool (*move)(Play&);
    /// The least time between two of these moves.
    float restSeconds = 0;
};

/// What the player keeps in mind between moves.
struct Play {
    /// True at the first call with that key, and again when that many seconds have passed.
    bool IsDue(const std::string& key, float seconds);
    /// The quest may spend everything, and saves up for what it cannot pay. Chores spend what is left beyond that.
    bool Affords(const Price& price);
    /// Dice of the player's own, which leave the game's alone.
    size_t Pick(size_t count) const { return size_t(driver.Frames() / 7) % count; }
    /// Whether the next restart comes before so many seconds have passed.
    bool RestartComesWithin(float seconds) const { return journal.Seconds() + seconds > nextRestart; }

    Driver& driver;
    const CampaignOptions& options;
    Journal journal{driver, options};
    bool isOnQuest = false;
    std::optional<Price> savings;
    /// By cell: the power with which a fight there was last begun, and so the least for trying again.
    std::unordered_map<Vec3i, int> powerTried;
    /// While a troop is hunted: the squad's power when it last grew by a good share, and when that was.
    struct {
        std::string troopId;
        int power = 0;
        float seconds = 0;
    } growth;
    std::map<std::string, float> lastTimes;
    std::map<const Habit*, float> habitsDue;
    float nextRestart = std::numeric_limits<float>::infinity();
};

inline PlayInfo& Info() { return *PlayInfo::Inst(); }
inline TilemapManager& Map() { return *TilemapManager::Inst(); }

// Screens.cpp
/// The panel that takes presses: toasts, tooltips and a lesson that waits for its object let them through.
Ref<NPanel> FrontPanel();
/// Deals with whatever lies over the map: a dialog, a lesson, a fight, a banner. False when nothing does.
bool AnswerScreen(Play& play);

// Goals.cpp
/// Reports the guide quest, or does the next thing that it takes.
bool PursueQuest(Play& play);
/// A restart ends a field in play, and brings a random quest. When restarts come too often for a field to be waited
/// out, a player who has to take a field, or to clear the domain of monsters, does so as soon as he is back, before
/// anything else eats into the time, unless he has just lost there.
bool IsFieldFirst(const Play& play);
bool HearRandomQuest(Play& play);
bool VisitQuestBuilding(Play& play);

// Estate.cpp
/// The player's, of that type.
std::vector<Ref<TileProperty>> BuildingsOf(BuildingTileType type);
bool Build(Play& play, BuildingTileType type);
/// Upgrades the highest building of that type, or first builds what that takes.
bool Raise(Play& play, BuildingTileType type);
bool AddProducer(Play& play);
bool UpgradeProducer(Play& play);
bool Collect(Play& play);
bool PostHero(Play& play);
/// Raises the castle first, when the level asks for that.
bool LevelUpHero(Play& play, const std::string& heroId);

// Recruiting.cpp
bool DrawFree(Play& play);
bool DrawPaid(Play& play);
bool Organise(Play& play);
bool Disband(Play& play);
bool BuyDomainObject(Play& play);

// Soldiering.cpp
/// Attacks the stronghold or the monster there, or first makes the teams fit for it.
bool Assault(Play& play, Vec3i cell);
bool FightMonster(Play& play);
/// Levels up the least of the first team.
bool DrillHeroes(Play& play);

// Roaming.cpp
/// In stamina: a walk of any length. A shorter limit makes a detour.
constexpr float kAnyDistance = 1000;
/// Walks towards the cheapest to reach of the wanted objects, round every army that is too strong.
bool WalkToObject(Play& play, const std::function<bool(const MapObject&)>& isWanted, float mostStamina = kAnyDistance,
                  bool passesPortals = true);
/// To the nearest pile, quest point or weak army. A pastime keeps to this side of the portals, or it would undo the
/// quest's way there.
bool Roam(Play& play, float mostStamina = kAnyDistance, bool passesPortals = true);
/// Walks to that troop once the squad is a match for it, or once the squad has stopped growing and is nearly one.
bool Hunt(Play& play, const std::string& troopId);
/// Walks towards the nearest army whatever its power, round the others that are too strong.
bool Charge(Play& play);
/// Walks to a pile of what the savings lack most, on this side of the portals.
bool GatherShortfall(Play& play);

}  // namespace hexfief
