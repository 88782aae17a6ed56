#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

struct PassiveSkillDataRow;
class Image;
class Label;
class Slider;

/// The lord's level and experience, as they are when it is shown.
class LordCard final : public Component {
public:
    static void Describe(Schema<LordCard>& schema);

private:
    void OnEnable() override;

    Ref<Label> txtLevel, txtExp;
    Ref<Slider> sliderExp;
};

/// One of the lord's passive skills.
class ItemPassiveSkill final : public Component {
public:
    static void Describe(Schema<ItemPassiveSkill>& schema);

    void SetOwned(const PassiveSkillDataRow& skill);
    void SetOffered(const PassiveSkillDataRow& skill);

private:
    void SetData(const PassiveSkillDataRow& skill, const std::string& icon, const std::string& level);

    Ref<Image> imgIcon;
    Ref<Label> txtName, txtDesc, txtLevel;
};

}  // namespace hexfief
