#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleManager.h"
#include "game/ui/TwoLayerBar.h"

namespace hexfief {

// The widgets of the battle's panel. `SetUp` shows the battle as it stands and follows it from then on.

/// One side's soldiers: their kind, number and health.
class UnitCondition final : public TwoLayerBar {
public:
    static void Describe(Schema<UnitCondition>& schema);

    void SetUp();

private:
    void UpdateInfo();

    Ref<Label> txtCount, txtHp, txtTier;
    Ref<Image> imgUnit, imgUnitType;
    bool isPlayer = false;
};

/// The balance bar, which leans towards the side that has lost less.
class UI_Battle_Damage final : public Component {
public:
    static void Describe(Schema<UI_Battle_Damage>& schema);

    void SetUp();

private:
    void UpdateInfo();

    Ref<Image> imgFill;
    /// The fills when one side has lost `maxAmount` more than the other. It may go beyond them.
    float minFill = 0.3f;
    float maxFill = 0.7f;
    float maxAmount = 10000;
};

/// Hidden until the result is known.
class UIBattleResult final : public Component {
public:
    static void Describe(Schema<UIBattleResult>& schema);

    void SetUp();

private:
    void ShowResult(BattleWin win);

    Ref<GameObject> goVictory, goDefeat, goDraw;
};

class UIBattleTimer final : public Component {
public:
    static void Describe(Schema<UIBattleTimer>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    Ref<Label> timeText;
};

}  // namespace hexfief
