#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/Label.h"
#include "game/legacy/ModelIds.h"
#include "game/legacy/views/UIViewBase.h"
#include "game/ui/UIHeroSlot.h"

/// The pieces of an earlier battle display. Only the figure's slot has behaviour.
namespace hexfief {

struct HeroInfo {
    HeroID heroID = HeroID::None;
    float hp = 0;
};

struct TeamInfo {
    std::string teamName;
    std::vector<HeroInfo> heroInfos;
    int leaderIndex = 0;
    int unitID = 0;
    std::vector<float> unitHp;
    bool isPlayer = false;
};

/// A hero's figure, to be picked.
class UISkeletonSlot final : public Component {
public:
    static void Describe(Schema<UISkeletonSlot>& schema);

    void SetSelect(Action action) { onClick = std::move(action); }
    /// Without data the figure stays.
    void SetSkeleton(Asset<SkeletonData> data, std::string initSkin) const;

    Ref<Image> hpBar;
    Ref<GameObject> selected;

private:
    void OnStart() override;

    Ref<Skeleton> skeleton;
    Ref<Button> btnSelect;
    Action onClick;
};

struct UISkillPanel {
    static void Describe(Schema<UISkillPanel>& schema);

    Ref<Image> icon;
    Ref<Label> skillName, skillDesc;
};

struct UITeamPanel final : Component {
    static void Describe(Schema<UITeamPanel>& schema);

    std::vector<Ref<UIHeroSlot>> presetSlots;
    std::vector<Ref<UISkeletonSlot>> heroSlots;
    Ref<Label> teamName, heroName;
    std::vector<UISkillPanel> skillPanels;
    Ref<Image> selectedHeroPortrait, unit, unitAttr;
    Ref<Label> unitLv, unitHp, unitCount;
    std::vector<Ref<GameObject>> manaSlots;
    int selectedPresetIdx = 0;
    int selectedHeroIdx = 0;
};

struct UIBattleTeamPanel final : Component {};
struct UIFieldPanel final : Component {};

/// The battle and stage views of the older view stack exist to be made from a template and no more: starting one
/// fails on purpose, and no flow pushes either.
class UIBattleView : public UIViewBase {
public:
    static void Describe(Schema<UIBattleView>& schema);

    UIViewType ViewType() const override { return viewType; }

private:
    void OnStartUp() override { throw std::logic_error("The view is not implemented"); }

    UIViewType viewType = UIViewType::NoView;
};

class UIStageView final : public UIBattleView {};

}  // namespace hexfief
