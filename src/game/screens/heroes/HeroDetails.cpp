/*
 * Fills in a hero's details for a given level: pictures, texts, three computed stats, and marks
 * for domain skills and talents. HeroStats works out the numbers and SetHero writes them to the
 * stat lines in turn, so the order of its result and of those lines must agree. The component
 * keeps no hero between calls.
 */
#include "game/screens/heroes/HeroDetails.h"

#include "engine/core/Format.h"
#include "engine/ui/Canvas.h"
#include "game/framework/ORVAExtension.h"
#include "game/screens/heroes/StatLine.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief {

HEXFIEF_COMPONENT(HeroDetails);

// Growth counts from the second level on, so level 1 gives the plain base: a base of 100 with a
// growth of 12 makes 148 at level 5.
std::array<HeroStat, 3> HeroStats(const HeroDataRow& hero, int level) {
    const auto stat = [level](const char* name, float base, float growth) {
        return HeroStat{name, base + growth * float(level - 1), growth};
    };
    return {stat("HP", hero.health, hero.healthLevel), stat("Attack", hero.damage, hero.damageLevel),
            stat("Command", hero.leadership, hero.leadershipGrowth)};
}

void HeroDetails::Describe(Schema<HeroDetails>& schema) {
    schema.Field("imgHero", &HeroDetails::imgHero).Required();
    schema.Field("imgHeroType", &HeroDetails::imgHeroType).Required();
    schema.Field("txtHeroLevel", &HeroDetails::txtHeroLevel).Required();
    schema.Field("txtHeroName", &HeroDetails::txtHeroName).Required();
    schema.Field("txtHeroType", &HeroDetails::txtHeroType).Required();
    schema.Field("txtHeroDesc", &HeroDetails::txtHeroDesc).Required();
    schema.Field("txtPassiveSkill", &HeroDetails::txtPassiveSkill).Required();
    schema.Field("txtActiveSkill", &HeroDetails::txtActiveSkill).Required();
    schema.Field("stats", &HeroDetails::stats).Required();
    schema.Field("domainSkills", &HeroDetails::domainSkills).Required();
    schema.Field("talents", &HeroDetails::talents).Required();
}

void HeroDetails::SetHero(const HeroDataRow& hero, int level) {
    ORVAExtension::LoadImageAsync(imgHero, hero.addressPortrait);
    ORVAExtension::LoadImageAsync(imgHeroType, hero.addressTypeIcon);
    txtHeroLevel->SetText(Format("Lv.{0}", level));
    txtHeroName->SetText(VrbDataUtil::Name(&hero));
    txtHeroType->SetText(VrbDataUtil::Job(&hero));
    txtHeroDesc->SetText(VrbDataUtil::Desc(&hero));
    txtPassiveSkill->SetText(hero.passiveSkillId);
    txtActiveSkill->SetText(hero.activeSkillId);
    for (int i = 0; const HeroStat& stat : HeroStats(hero, level)) {
        StatLine& line = *stats.at(i++);
        line.txtName->SetText(stat.name);
        line.txtValue->SetText(ToText(stat.value, "N1"));
    }
    // A skill that comes at level 5 is faint at level 4 and full at level 5; one with an unlock
    // level of 0 stays faint.
    const auto opacity = [level](int unlockLevel) { return IsUnlocked(unlockLevel, level) ? 1.0f : 0.2f; };
    // The place in the list is cast to the enum, so a mark out of enum order would show the state
    // of another skill.
    for (int i = 0; const auto& mark : domainSkills) mark->alpha = opacity(hero.DomainSkillLevel(DomainSkillType(i++)));
    for (int i = 0; const auto& mark : talents) mark->alpha = opacity(hero.TalentLevel(UnitType(i++)));
}

}  // namespace hexfief
