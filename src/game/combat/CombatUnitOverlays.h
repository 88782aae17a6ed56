#pragma once

#include "game/ui/TwoLayerBar.h"

namespace hexfief {

struct CombatUnitInfo;

/// The health bar over a unit. It stays hidden until the health first changes.
class CombatUnitHealthGauge final : public TwoLayerBar {
public:
    static void Describe(Schema<CombatUnitHealthGauge>& schema);

    void Initialize(const CombatUnitInfo& info);

private:
    Color playerColor, enemyColor;
};

/// Marks a unit that the held card would strike.
class CombatUnitTargetIndicator final : public Component {
public:
    static void Describe(Schema<CombatUnitTargetIndicator>& schema);

    void SetOn(bool isPlayer);
    void SetOff() { Object().SetActive(false); }

private:
    Ref<GameObject> goPlayer, goEnemy;
};

/// Bodies move on a shallow field, and are drawn on one whose depth is stretched. This keeps what is drawn of a body at
/// the stretched place.
class ZPosUpdator final : public Component {
public:
    static void Describe(Schema<ZPosUpdator>& schema);

    /// Takes the stretch from the tables afresh, and follows at once.
    void UpdateZPos();
    /// Puts what is drawn on the body itself.
    void ResetZPos();

private:
    void OnEnable() override { UpdateZPos(); }
    void OnLateUpdate() override { Follow(); }
    void Follow();

    Ref<GameObject> trParent;
    float zMultiplier = 3;
    bool isReverse = false;
};

}  // namespace hexfief
