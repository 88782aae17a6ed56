#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "game/battle/FieldUnit.h"

namespace hexfief {

// Widgets for tactics, mana and skills. The battle's rules offer none of these, so its panel leaves them out.

/// Lights up while its tactic is the player's.
class TacticButton final : public Component, public PressHandler {
public:
    static void Describe(Schema<TacticButton>& schema);

    void Setting_Event();
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnChangeUserTacticId(bool isPlayer, const std::string& id);

    Ref<GameObject> goOnImage;
    Ref<Label> title;
    std::string tacticId;
};

/// Names and explains the player's new tactic.
class TacticPannel final : public Component {
public:
    static void Describe(Schema<TacticPannel>& schema);

    void Setting_Event();
    /// Also restarts its show animation.
    void SetText(std::string titleText, std::string contextText);
    void SlowGameSpeed();
    void NormalGameSpeed();

private:
    void OnChangeUserTacticId(bool isPlayer, const std::string& id);

    Ref<Label> title, context;
};

class ManaGauge final : public Component {
public:
    static void Describe(Schema<ManaGauge>& schema);

    void SetMana(bool isPlayer, int mana);

private:
    std::vector<Ref<GameObject>> playerManaIcons, enemyManaIcons;
};

/// Holds the picture of a hero's skill.
class UISkillButton final : public Component {
public:
    static void Describe(Schema<UISkillButton>& schema) { schema.Field("icon", &UISkillButton::icon); }

    Ref<HeroUnit> curHeroUnit;
    Ref<Image> icon;
};

}  // namespace hexfief
