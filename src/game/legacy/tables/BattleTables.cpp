/*
 * Binds the battle tables to the names their data uses, and looks up how strongly an attack type
 * acts on an armour type. The lookup takes two steps: `AffinityTable` finds the data of the attack
 * type, and that data finds the entry of the armour type. A gap at either step yields 1, so a
 * table need only list the pairs that differ from it. The other types hold values and have no
 * logic here.
 */
#include "game/legacy/tables/BattleTables.h"

namespace hexfief {

// Only whole tables are registered. The types of their rows and entries are merely described, each
// with its own fields.
HEXFIEF_DATA(DataTable);
HEXFIEF_DATA(AffinityTable);
HEXFIEF_DATA(BattlePresetTable);
HEXFIEF_DATA(FieldTable);
HEXFIEF_DATA(SettingTable);

void ArmorDamageModifierTuple::Describe(Schema<ArmorDamageModifierTuple>& schema) {
    // The quoted name is the one looked for in the data, so here and below a new name has to be
    // changed in the data as well. Renaming the member alone leaves the data valid.
    schema.Field("armorType", &ArmorDamageModifierTuple::armorType);
    schema.Field("damageModifier", &ArmorDamageModifierTuple::damageModifier);
}

void AffinityData::Describe(Schema<AffinityData>& schema) {
    schema.Field("attackType", &AffinityData::attackType);
    schema.Field("armorTypeDamageModifier", &AffinityData::armorTypeDamageModifier);
}

float AffinityData::GetArmorDamageModifier(ArmorType armorType) const {
    // The search runs in list order and compares only `armorType`, so the first of two entries for
    // the same armour wins.
    const auto found = std::ranges::find(armorTypeDamageModifier, armorType, &ArmorDamageModifierTuple::armorType);
    // Only a missing entry becomes 1. A stored 0 is returned as 0, and a stored 1 cannot be told
    // from a gap.
    return found == armorTypeDamageModifier.end() ? 1 : found->damageModifier;
}

void AffinityTable::Describe(Schema<AffinityTable>& schema) {
    schema.Field("info", &AffinityTable::info);
    schema.Field("AffinityDatas", &AffinityTable::AffinityDatas);
}

float AffinityTable::GetAffinityDamageModifier(AttackType attackType, ArmorType armorType) const {
    // The pointer is null for an attack type without data, hence the test below. If the data lists
    // 1.5 for one armour type, that pair gives 1.5, while the same attack on an unlisted armour
    // gives 1.
    const AffinityData* data = GetAffinityData(attackType);
    return data ? data->GetArmorDamageModifier(armorType) : 1;
}

void BattlePresetData::Describe(Schema<BattlePresetData>& schema) {
    schema.Field("teamName", &BattlePresetData::teamName);
    schema.Field("heroes", &BattlePresetData::heroes);
    schema.Field("leaderIndex", &BattlePresetData::leaderIndex);
    schema.Field("unitID", &BattlePresetData::unitID);
    schema.Field("unitLv", &BattlePresetData::unitLv);
    schema.Field("unitCount", &BattlePresetData::unitCount);
}

void BattlePresetTable::Describe(Schema<BattlePresetTable>& schema) {
    schema.Field("playerPresetDatas", &BattlePresetTable::playerPresetDatas);
    schema.Field("stageDatas", &BattlePresetTable::stageDatas);
}

void FieldEffect::Describe(Schema<FieldEffect>& schema) {
    schema.Field("type", &FieldEffect::type);
    schema.Field("value", &FieldEffect::value);
}

void FieldData::Describe(Schema<FieldData>& schema) {
    // `fieldID` and `Id` are two separate fields, and filling one does not fill the other.
    schema.Field("fieldID", &FieldData::fieldID);
    schema.Field("Id", &FieldData::Id);
    schema.Field("name", &FieldData::name);
    schema.Field("imgBG", &FieldData::imgBG);
    schema.Field("description", &FieldData::description);
    schema.Field("effects", &FieldData::effects);
}

void FieldTable::Describe(Schema<FieldTable>& schema) { schema.Field("FieldDatas", &FieldTable::FieldDatas); }

void SettingTable::Describe(Schema<SettingTable>& schema) {
    schema.Field("battleTime", &SettingTable::battleTime);
    schema.Field("zMultiplier", &SettingTable::zMultiplier);
    schema.Field("knockbacktChance_Default", &SettingTable::knockbacktChance_Default);
    schema.Field("knockbackMultiplier_horizontal", &SettingTable::knockbackMultiplier_horizontal);
    schema.Field("knockbackMultiplier_vertical", &SettingTable::knockbackMultiplier_vertical);
    schema.Field("spawnAreaHeight", &SettingTable::spawnAreaHeight);
    schema.Field("spawnAreaWidth", &SettingTable::spawnAreaWidth);
    schema.Field("spawnAreaPos", &SettingTable::spawnAreaPos);
    schema.Field("battleAreaLimit_damp", &SettingTable::battleAreaLimit_damp);
    schema.Field("battleAreaLimit_speed", &SettingTable::battleAreaLimit_speed);
    schema.Field("battleAreaLimit_minWidth", &SettingTable::battleAreaLimit_minWidth);
    schema.Field("battleEngage_marchSpeedMult", &SettingTable::battleEngage_marchSpeedMult);
    schema.Field("battleEngage_startDistance", &SettingTable::battleEngage_startDistance);
    schema.Field("randomDamage_minRagne", &SettingTable::randomDamage_minRagne);
    schema.Field("randomDamage_maxRagne", &SettingTable::randomDamage_maxRagne);
}

}  // namespace hexfief
