#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Prefab.h"
#include "game/battle/UnitBattleStatusData.h"
#include "game/legacy/ModelIds.h"
#include "game/legacy/tables/LazyIndex.h"
#include "game/tables/PassiveSkillData.h"

namespace hexfief {

struct HeroData {
    static void Describe(Schema<HeroData>& schema);

    HeroID heroID = HeroID::None;
    std::string heroName;
    /// Of a Hero row.
    std::string id;
    /// Worked out afresh at the table's first lookup of each kind, at the level that the hero has then.
    mutable UnitBattleStatusData status;
    Asset<Sprite> sprite, illust, illustIcon, illustIconOff;
    Prefab heroPrefab;
    Asset<SkeletonData> skeletonData;
    std::string initSkin;
};

struct HeroTable : DataAsset<HeroTable> {
    static constexpr std::string_view kKind = "hero-table";
    static void Describe(Schema<HeroTable>& schema);

    const HeroData* GetHeroData(HeroID heroID) const;
    /// Never one whose id is empty.
    const HeroData* GetHeroData(const std::string& id) const;

    std::vector<HeroData> heroDatas;

private:
    LazyIndex<HeroID, HeroData> byHeroId{&HeroData::heroID};
    LazyIndex<std::string, HeroData> byRowId{&HeroData::id};
};

struct UnitData {
    static void Describe(Schema<UnitData>& schema);

    int unitID = 0;
    int grade = 0;
    /// Of a Unit row.
    std::string id;
    /// Worked out afresh at the table's first lookup of each kind.
    mutable UnitBattleStatusData status;
    Asset<Sprite> spriteBlue, spriteRed;
    Prefab unitPrefabBlue, unitPrefabRed;
    Asset<Sprite> typeIcon;
};

struct UnitTable : DataAsset<UnitTable> {
    static constexpr std::string_view kKind = "unit-table";
    static void Describe(Schema<UnitTable>& schema);

    const UnitData* GetUnitData(int unitID) const;
    const UnitData* GetUnitData(const std::string& id) const;

    std::vector<UnitData> unitDatas;

private:
    LazyIndex<int, UnitData> byUnitId{&UnitData::unitID};
    LazyIndex<std::string, UnitData> byRowId{&UnitData::id};
};

HEXFIEF_ENUM(SkillType, Active, Passive);

struct SkillTuple {
    static void Describe(Schema<SkillTuple>& schema);

    float value = 0;
};

struct SkillModifierData {
    static void Describe(Schema<SkillModifierData>& schema);

    StatModType type = StatModType::None;
    float value = 0;
};

struct SkillData {
    static void Describe(Schema<SkillData>& schema);

    /// 0 when it has none of that type; throws when it has two of any type.
    float GetModifier(StatModType tag) const;

    int skillID = 0;
    std::string skillName;
    std::string skillDesc;
    SkillType skillType = SkillType::Active;
    Asset<Sprite> skillIcon;
    std::vector<SkillTuple> activeSkillTuples;
    std::vector<SkillModifierData> modifierDatas;
};

struct SkillTable : DataAsset<SkillTable> {
    static constexpr std::string_view kKind = "skill-table";
    static void Describe(Schema<SkillTable>& schema);

    const SkillData* GetSkillData(int skillID) const { return skillDataDic.Find(skillDatas, skillID); }

    std::vector<SkillData> skillDatas;

private:
    LazyIndex<int, SkillData> skillDataDic{&SkillData::skillID};
};

}  // namespace hexfief
