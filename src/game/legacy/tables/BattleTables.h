/*
 * Declares tables of battle data, the rows they hold and the schema hooks that describe them. The
 * affinity and field tables also find a row by key, through a `LazyIndex` that maps keys to list
 * positions at the first lookup and is not rebuilt afterwards. So a list must be complete before
 * the first lookup, and keep its order and keys from then on. A found row is a pointer into the
 * list and lasts only as long as the list's storage.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/DataAsset.h"
#include "game/legacy/ModelIds.h"
#include "game/legacy/tables/LazyIndex.h"
#include "game/tables/Enums.h"

namespace hexfief {

struct DataTable : DataAsset<DataTable> {
    static constexpr std::string_view kKind = "data-table";
    static void Describe(Schema<DataTable>&) {}
};

struct ArmorDamageModifierTuple {
    static void Describe(Schema<ArmorDamageModifierTuple>& schema);

    ArmorType armorType{};
    // An armour type without a tuple counts as 1, but a tuple left at this default counts as 0.
    float damageModifier = 0;
};

struct AffinityData {
    static void Describe(Schema<AffinityData>& schema);

    /// Of the first tuple for that armour, or 1.
    float GetArmorDamageModifier(ArmorType armorType) const;

    // The key of the table's index, so it must be unique there: two rows with one attack type make
    // every lookup throw, whichever type is asked for. The tuples below may repeat an armour type,
    // since the first one wins.
    AttackType attackType{};
    std::vector<ArmorDamageModifierTuple> armorTypeDamageModifier;
};

struct AffinityTable : DataAsset<AffinityTable> {
    static constexpr std::string_view kKind = "affinity-table";
    static void Describe(Schema<AffinityTable>& schema);

    const AffinityData* GetAffinityData(AttackType attackType) const {
        return affinityDataDic.Find(AffinityDatas, attackType);
    }
    /// 1 for an attack that the table lacks.
    float GetAffinityDamageModifier(AttackType attackType, ArmorType armorType) const;

    std::string info;
    std::vector<AffinityData> AffinityDatas;

private:
    LazyIndex<AttackType, AffinityData> affinityDataDic{&AffinityData::attackType};
};

struct BattlePresetData {
    static void Describe(Schema<BattlePresetData>& schema);

    std::string teamName;
    std::vector<HeroID> heroes;
    int leaderIndex = 0;
    int unitID = 0;
    int unitLv = 0;
    int unitCount = 0;
};

// Has no fields and describes none, so an entry in `stageDatas` carries nothing but its place in
// the list.
struct StageData {
    static void Describe(Schema<StageData>&) {}
};

struct BattlePresetTable : DataAsset<BattlePresetTable> {
    static constexpr std::string_view kKind = "preset-table";
    static void Describe(Schema<BattlePresetTable>& schema);

    std::vector<BattlePresetData> playerPresetDatas;
    std::vector<StageData> stageDatas;
};

HEXFIEF_ENUM(FieldEffectType, None, SwordDmgInc, AxeDmgInc, SpearDmgInc, HeroDmgInc, RangeDmgInc, MoveSpeedInc,
             AffinityReverse);

struct FieldEffect {
    static void Describe(Schema<FieldEffect>& schema);

    FieldEffectType type = FieldEffectType::None;
    float value = 0;
};

struct FieldData {
    static void Describe(Schema<FieldData>& schema);

    // The key for `GetFieldData`; the text `Id` plays no part in it. Two rows left at 0 share a
    // key, and then even a lookup of field 7 throws.
    int fieldID = 0;
    std::string Id;
    std::string name;
    Asset<Sprite> imgBG;
    std::string description;
    std::vector<FieldEffect> effects;
};

struct FieldTable : DataAsset<FieldTable> {
    static constexpr std::string_view kKind = "field-table";
    static void Describe(Schema<FieldTable>& schema);

    const FieldData* GetFieldData(int fieldID) const { return fieldDataDic.Find(FieldDatas, fieldID); }

    std::vector<FieldData> FieldDatas;

private:
    LazyIndex<int, FieldData> fieldDataDic{&FieldData::fieldID};
};

/// The game takes these from the Config rows instead.
struct SettingTable : DataAsset<SettingTable> {
    static constexpr std::string_view kKind = "setting-table";
    static void Describe(Schema<SettingTable>& schema);

    float battleTime = 20;
    float zMultiplier = 1;
    float knockbacktChance_Default = 0;
    float knockbackMultiplier_horizontal = 1;
    float knockbackMultiplier_vertical = 1;
    float spawnAreaHeight = 10;
    float spawnAreaWidth = 10;
    float spawnAreaPos = 10;
    float battleAreaLimit_damp = 10;
    float battleAreaLimit_speed = 20;
    float battleAreaLimit_minWidth = 60;
    float battleEngage_marchSpeedMult = 0.5f;
    float battleEngage_startDistance = 150;
    // Both bounds start at 1, so the range has no width until one of them is changed.
    float randomDamage_minRagne = 1;
    float randomDamage_maxRagne = 1;
};

}  // namespace hexfief
