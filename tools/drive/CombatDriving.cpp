#include "drive/CombatDriving.h"

#include "engine/core/Format.h"
#include "game/combat/CombatCameraController.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatSpellCardHand.h"
#include "game/combat/CombatUnit.h"
#include "game/framework/ORVAMathUtil.h"
#include "game/map/MapPlayManager.h"
#include "game/map/Player.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr const char* kPanel = "PanelCombat";
constexpr float kLongestFight = 600;
/// About the pace of a person.
constexpr float kSecondsBetweenCards = 1.5f;
/// The enemy's living power over the player's from which a fight is in doubt.
constexpr float kDoubtfulOdds = 0.75f;

CombatManager& Combat() { return *CombatManager::Inst(); }

bool HasResult() { return Combat().sceneState == CombatSceneState::WaitToTouchExit; }

bool AimsAtPlayer(const SpellcardDataRow& card) {
    return card.target == SpellTargetType::PlayerAll || card.target == SpellTargetType::PlayerArea;
}

/// The living unit with the most of its side within the card's area.
Ref<CombatUnit> BestTarget(const SpellcardDataRow& card) {
    CombatUnits living = Combat().playInfo.Side(AimsAtPlayer(card));
    std::erase_if(living, [](const auto& unit) { return !unit->IsAlive(); });
    if (living.empty()) return {};
    return std::ranges::max(living, {}, [&](const auto& unit) {
        return std::ranges::count_if(living, [&](const auto& other) {
            return ORVAMathUtil::DistanceXZ(unit->Object().Position(), other->Object().Position()) <
                   card.effectArea / 2;
        });
    });
}

/// Of the living units of a side.
int LivingPower(bool isPlayer) {
    int power = 0;
    for (const auto& unit : Combat().playInfo.Side(isPlayer)) {
        if (unit->IsAlive()) power += unit->info.base->power;
    }
    return power;
}

/// A fight against a boss always is, whatever its power says.
bool IsInDoubt() {
    const bool isBoss = PlayInfo::Exists() && PlayInfo::Inst()->CurrentCombatData &&
                        Contains(PlayInfo::Inst()->CurrentCombatData->EnemyTroopId, "boss");
    return isBoss || float(LivingPower(false)) >= float(LivingPower(true)) * kDoubtfulOdds;
}

/// A win spends the cards played, so all but the free one are kept for a fight in doubt. Damage is welcome at once;
/// all else waits until the player's units are being hurt.
bool IsWorthCasting(const Ref<CombatSpellCard>& card) {
    if (card->info->id != CombatSpellCardInfo::kFreeCard && !IsInDoubt()) return false;
    const SpellGoalType goal = TD::SpellCard(card->info->id)->goal;
    const float share = goal == SpellGoalType::Heal ? 0.5f : 1;
    return goal == SpellGoalType::Damage || std::ranges::any_of(Combat().playInfo.playerUnits, [&](const auto& unit) {
               return unit->IsAlive() && unit->info.remainHealth < unit->info.Health() * share;
           });
}

}  // namespace

std::vector<Ref<CombatSpellCard>> CardsInHand() {
    const auto panel = UIManager::GetExistPanel(kPanel);
    return panel ? panel->Object().GetAllInChildren<CombatSpellCard>() : std::vector<Ref<CombatSpellCard>>{};
}

Vec2 PointOfUnit(const CombatUnit& unit) {
    return Combat().camController->mainCam->WorldToScreenPoint(unit.trModel->Position());
}

void HoldCard(Driver& driver, Ref<CombatSpellCard> card) {
    driver.Press(driver.PointOf(Ref<GameObject>(card->Object())));
    const auto target = BestTarget(*TD::SpellCard(card->info->id));
    if (!target) return;
    driver.MoveTo(PointOfUnit(*target));
    // The target has moved on meanwhile, and the area needs a physics step to find it.
    driver.MoveTo(PointOfUnit(*target), 0.05f);
    driver.Wait(0.15f);
}

void CastCard(Driver& driver, Ref<CombatSpellCard> card) {
    HoldCard(driver, card);
    driver.Lift();
}

void UntilCombatBegins(Driver& driver) {
    driver.UntilPanel(kPanel);
    if (!driver.Until([] { return Combat().IsPlaying() || HasResult(); })) throw DriveError("the combat did not begin");
}

CombatWinType FightCombat(Driver& driver, bool castsCards) {
    UntilCombatBegins(driver);
    for (float waited = 0; !driver.Until(HasResult, kSecondsBetweenCards); waited += kSecondsBetweenCards) {
        if (waited > kLongestFight) throw DriveError("the combat did not end");
        if (!castsCards) continue;
        const auto cards = CardsInHand();
        const auto card = std::ranges::find_if(cards, IsWorthCasting);
        if (card != cards.end()) CastCard(driver, *card);
    }
    return Combat().playInfo.winType;
}

void LeaveCombat(Driver& driver) {
    driver.TapUi("PanelCombat/Exit");
    if (!driver.Until([] { return Scenes::Active() == "Map"; })) throw DriveError("the map did not come back");
}

void EnterCombat(const std::string& troopId, const IdCounts& ours, const IdCounts& theirs) {
    PlayInfo& info = *PlayInfo::Inst();
    info.SetCombatEnterData(troopId, MapPlayManager::Inst()->player->Pos(), "");
    info.CurrentCombatData->AllyUnits = std::make_shared<IdCounts>(ours);
    info.CurrentCombatData->EnemyUnits = std::make_shared<IdCounts>(theirs);
    MapPlayManager::Inst()->OnEnterCombatScene();
}

void GiveUpCombat(Driver& driver) {
    UntilCombatBegins(driver);
    driver.TapUi("PanelCombat/Menu");
    driver.TapUi("PopupCombatMenu/GiveUp");
    driver.TapUi("PopupCommon/Button2");
}

}  // namespace hexfief
