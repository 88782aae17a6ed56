#pragma once

#include <array>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Prefab.h"
#include "game/framework/Singleton.h"
#include "game/tables/Enums.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

class NPanel;
class Player;
class TileProperty;

/// Runs play on the map: brings it up once the tiles are in, goes into combats and back, settles what other kinds of
/// play leave behind, and counts down soldier orders and free draws. The orders are the player's, and saved with
/// what they cost; the free draws start anew with each map. Field play hides its object; the countdowns pause
/// meanwhile.
class MapPlayManager final : public MonoSingleton<MapPlayManager> {
public:
    static constexpr int kTentCount = 4;

    static void Describe(Schema<MapPlayManager>& schema);

    /// Whether this map has announced `MapPlayReady`.
    bool IsReady() const { return isReady; }

    /// Hides the map and starts the combat of `PlayInfo::CurrentCombatData`.
    void OnEnterCombatScene();
    /// Shows the map again, pays the combat's experience and announces its outcome.
    void OnExitCombatScene();
    /// For debugging: loads the second stage.
    void CheatNextMap();

    /// The order has been paid for. It arrives after `time` seconds, rounded up, and is held in
    /// `PlayInfo::ProdSoldiersCount` and `ProdSoldiersTimeLeft` until then.
    void StartProdSoldier(const std::string& unitId, int count, float time);
    /// The soldiers that heroes at the unit's barracks add to an order.
    static int GetHeroBonus(const std::string& unitId, int count);
    /// Starts that tent's period from the beginning.
    void StartProdFreeCommonGacha(int tentIndex);
    /// The seconds that the tent in that slot takes for a ticket.
    static float TentPeriod(int tentIndex);
    /// These two do nothing unless their domain object is owned.
    void StartProdFreeRareGacha();
    void StartProdFreeEpicGacha();

    /// The lord's avatar and the map's panel; empty until start-up has made them.
    Ref<Player> player;
    Ref<NPanel> PanelMapPlay;

    /// In seconds; the first by tent slot.
    std::array<float, kTentCount> FreeCommonGachaTimeLeft{};
    float FreeRareGachaTimeLeft = 0;
    float FreeEpicGachaTimeLeft = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    void OnAllTilesLoaded();
    Sequence StartUp();
    void BecomeReady();
    void ShowMap(bool shown);
    Sequence OpenPopupDeath();

    void StartCountdowns();
    Sequence ProduceSoldiers(std::string unitId, float time);
    Sequence ProduceCommonTickets(int tentIndex);
    void StartTicket(GachaGrade grade, std::string_view domainId, SequenceHandle& running, float& timeLeft);
    Sequence ProduceTicket(GachaGrade grade, float time, float* timeLeft);

    /// The map's post-processing.
    Ref<GameObject> goPP;
    Prefab playerTemplate;
    bool isReady = false;

    /// By unit id.
    OrderedMap<std::string, SequenceHandle> soldierSteps;
    std::array<SequenceHandle, kTentCount> corFreeCommonGacha;
    SequenceHandle corFreeRareGacha;
    SequenceHandle corFreeEpicGacha;
};

}  // namespace hexfief
