/*
 * Describes the hero, unit and skill rows to their schemas and implements the lookups by number
 * and by row id. Heroes and units have a battle status that is computed, not described: the admit
 * functions fill it in while an index is being built. Each table has two indexes over one list, so
 * the first lookup of the second kind computes the statuses again, and a row pointer obtained
 * earlier sees the new values.
 */
#include "game/legacy/tables/UnitTables.h"

namespace hexfief {
namespace {

// Called for its effect on the `mutable` status, and turns no hero away. It runs for every row
// that reaches it during a build, not just the one sought. The reset comes first so that a second
// build does not start from the first one's results.
bool AdmitHero(const HeroData& hero) {
    hero.status = {};
    hero.status.Set_Hero(hero.id);
    return true;
}

bool AdmitUnit(const UnitData& unit) {
    unit.status = {};
    unit.status.Set_Unit(unit.id);
    return true;
}

}  // namespace

HEXFIEF_DATA(HeroTable);
HEXFIEF_DATA(UnitTable);
HEXFIEF_DATA(SkillTable);

// `status` is left out because `AdmitHero` works it out from `id`.
void HeroData::Describe(Schema<HeroData>& schema) {
    schema.Field("heroID", &HeroData::heroID);
    schema.Field("heroName", &HeroData::heroName);
    schema.Field("id", &HeroData::id);
    schema.Field("sprite", &HeroData::sprite);
    schema.Field("illust", &HeroData::illust);
    schema.Field("illustIcon", &HeroData::illustIcon);
    schema.Field("illustIconOff", &HeroData::illustIconOff);
    schema.Field("heroPrefab", &HeroData::heroPrefab);
    schema.Field("skeletonData", &HeroData::skeletonData);
    schema.Field("initSkin", &HeroData::initSkin);
}

void HeroTable::Describe(Schema<HeroTable>& schema) { schema.Field("heroDatas", &HeroTable::heroDatas); }

const HeroData* HeroTable::GetHeroData(HeroID heroID) const { return byHeroId.Find(heroDatas, heroID, AdmitHero); }

const HeroData* HeroTable::GetHeroData(const std::string& id) const {
    // The emptiness test must come first: it keeps rows without an id from having their status
    // recomputed here, and from clashing with each other as duplicates of the empty key.
    return byRowId.Find(heroDatas, id, [](const HeroData& hero) { return !hero.id.empty() && AdmitHero(hero); });
}

void UnitData::Describe(Schema<UnitData>& schema) {
    schema.Field("unitID", &UnitData::unitID);
    schema.Field("grade", &UnitData::grade);
    schema.Field("id", &UnitData::id);
    schema.Field("spriteBlue", &UnitData::spriteBlue);
    schema.Field("spriteRed", &UnitData::spriteRed);
    schema.Field("unitPrefabBlue", &UnitData::unitPrefabBlue);
    schema.Field("unitPrefabRed", &UnitData::unitPrefabRed);
    schema.Field("typeIcon", &UnitData::typeIcon);
}

void UnitTable::Describe(Schema<UnitTable>& schema) { schema.Field("unitDatas", &UnitTable::unitDatas); }

const UnitData* UnitTable::GetUnitData(int unitID) const { return byUnitId.Find(unitDatas, unitID, AdmitUnit); }

// Rows with an empty id are indexed like the others, so two of them would count as duplicates and
// throw.
const UnitData* UnitTable::GetUnitData(const std::string& id) const { return byRowId.Find(unitDatas, id, AdmitUnit); }

void SkillTuple::Describe(Schema<SkillTuple>& schema) { schema.Field("value", &SkillTuple::value); }

void SkillModifierData::Describe(Schema<SkillModifierData>& schema) {
    schema.Field("type", &SkillModifierData::type);
    schema.Field("value", &SkillModifierData::value);
}

void SkillData::Describe(Schema<SkillData>& schema) {
    schema.Field("skillID", &SkillData::skillID);
    schema.Field("skillName", &SkillData::skillName);
    schema.Field("skillDesc", &SkillData::skillDesc);
    schema.Field("skillType", &SkillData::skillType);
    schema.Field("skillIcon", &SkillData::skillIcon);
    schema.Field("activeSkillTuples", &SkillData::activeSkillTuples);
    schema.Field("modifierDatas", &SkillData::modifierDatas);
}

float SkillData::GetModifier(StatModType tag) const {
    // The index is a temporary, rebuilt at each call, so it follows changes to `modifierDatas` at
    // the cost of a full pass. The pointer stays good after the index is gone because it points
    // into `modifierDatas` itself.
    const SkillModifierData* modifier = LazyIndex(&SkillModifierData::type).Find(modifierDatas, tag);
    return modifier ? modifier->value : 0;
}

void SkillTable::Describe(Schema<SkillTable>& schema) { schema.Field("skillDatas", &SkillTable::skillDatas); }

}  // namespace hexfief
