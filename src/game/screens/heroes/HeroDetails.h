#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace hexfief {

struct HeroDataRow;
class CanvasGroup;
class Image;
class Label;
class StatLine;

struct HeroStat {
    const char* name;
    float value;
    /// With each further level.
    float growth;
};

/// Health, attack and command at that level.
std::array<HeroStat, 3> HeroStats(const HeroDataRow& hero, int level);

/// A skill or a talent, which comes at `unlockLevel`, or never when that is 0.
inline bool IsUnlocked(int unlockLevel, int level) { return unlockLevel > 0 && unlockLevel <= level; }

/// All that is told of one hero.
class HeroDetails final : public Component {
public:
    static void Describe(Schema<HeroDetails>& schema);

    void SetHero(const HeroDataRow& hero, int level);

private:
    Ref<Image> imgHero, imgHeroType;
    Ref<Label> txtHeroLevel, txtHeroName, txtHeroType, txtHeroDesc, txtPassiveSkill, txtActiveSkill;
    std::vector<Ref<StatLine>> stats;
    /// In the order of `DomainSkillType` and of `UnitType`; faint while the hero lacks them.
    std::vector<Ref<CanvasGroup>> domainSkills, talents;
};

}  // namespace hexfief
