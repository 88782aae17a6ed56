/*
 * Compares the present level of a building or a hero with the next, checks what the step asks, and
 * carries it out on OK. `OnOpen` picks the branch by the type of its value, and each branch fills
 * the subject, the effect lines, the requirement lines and `price`. `SetRequirement` draws a line
 * and also folds its result into `allMet`, on which `OnClickOk` depends. Whether `heroId` is empty
 * then tells `OnClickOk` which kind of upgrade to start.
 */
#include "engine/ui/Button.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/TileProperty.h"
#include "game/player/PlayInfo.h"
#include "game/screens/heroes/HeroDetails.h"
#include "game/screens/heroes/StatLine.h"
#include "game/screens/map/Price.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/Dialogs.h"

namespace hexfief {

/// What the next level of a building or a hero brings and asks. The marks and the button are settled as it opens.
/// Values: the building's `TileProperty`, or the hero's id.
class PopupUpgrade final : public NPanel {
public:
    static void Describe(Schema<PopupUpgrade>& schema) {
        schema.Base<NPanel>();
        schema.Field("imgSubject", &PopupUpgrade::imgSubject).Required();
        schema.Field("txtName", &PopupUpgrade::txtName).Required();
        schema.Field("txtLevels", &PopupUpgrade::txtLevels).Required();
        schema.Field("effects", &PopupUpgrade::effects).Required();
        schema.Field("requirements", &PopupUpgrade::requirements).Required();
        schema.Field("goSoldierSkill", &PopupUpgrade::goSoldierSkill).Required();
        schema.Field("goDomainSkill", &PopupUpgrade::goDomainSkill).Required();
        schema.Field("soldierSkills", &PopupUpgrade::soldierSkills).Required();
        schema.Field("domainSkills", &PopupUpgrade::domainSkills).Required();
        schema.Field("sprOkay", &PopupUpgrade::sprOkay).Required();
        schema.Field("sprNo", &PopupUpgrade::sprNo).Required();
        schema.Field("icons", &PopupUpgrade::icons);
        schema.Action("OnClickOk", &PopupUpgrade::OnClickOk);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        if (values[0].Is<Ref<TileProperty>>()) {
            property = values[0].As<Ref<TileProperty>>();
            SetUpgradeInfo();
        } else {
            heroId = values[0].As<std::string>();
            SetLevelUpInfo();
        }
    }

private:
    void SetUpgradeInfo() {
        const BuildingDataRow* row = property->TileBuildingData();
        // Two things mark the end of the levels: the row's own condition, or the lack of a row for
        // the next level. Either closes the popup before any line is filled.
        if (!row || row->upgradeCond1 == UpgradeConditionType::NoMoreUpgrade) return OnClickClose();
        const BuildingDataRow* next = TD::Building(row->buildingType, row->level + 1);
        if (!next) return OnClickClose();

        // The cost and the conditions come from the present row, not the next: the row of level 3
        // holds what the step to level 4 asks.
        price = Price::Of(row);
        SetSubject(next->addressPortraitAlly, VrbDataUtil::Name(row), row->level);
        // The change is the next value minus the present one, so a faster building shows a
        // negative number: from 60 to 50 gives -10.
        SetEffect(0, "Production Time", row->mfgTime, next->mfgTime - row->mfgTime);
        const auto setYield = [this](int index, ResourceType type, int now, int then) {
            SetEffect(index, ToText(type), float(now), float(then - now));
            // A building that yields one resource, or none, has no line for the other.
            effects.at(index)->Object().SetActive(type != ResourceType::None);
        };
        setYield(1, row->resource1, row->resource1Value, next->resource1Value);
        setYield(2, row->resource2, row->resource2Value, next->resource2Value);
        // Lines are filled by position, and `at` throws if there are more conditions than
        // requirement lines. Unused conditions still take a line, which is then hidden.
        for (int i = 0; const auto [type, value] : row->Conditions()) {
            SetRequirement(i++, ToText(type), type, value, type != UpgradeConditionType::None);
        }
    }

    void SetLevelUpInfo() {
        const HeroDataRow* hero = TD::Hero(heroId);
        const int level = PlayInfo::Inst()->GetHeroLevel(heroId);
        const auto* row = LocalDb::GetData<HeroLevelUpDataRow>(ToText(level));
        // A hero at the last level has no row: the player is told so, rather than shown an empty popup whose
        // button does nothing.
        if (!hero || !row) {
            OnClickClose();
            Dialogs::AlertRow("BuildingUpgradeImpossible");
            return;
        }

        SetSubject(hero->addressPortrait, VrbDataUtil::Name(hero), level);
        for (int i = 0; const HeroStat& stat : HeroStats(*hero, level))
            SetEffect(i++, stat.name, stat.value, stat.growth);
        // Shows the marks of what opens at exactly the next level: for a hero at level 4, a skill
        // with unlock level 5 is marked, one with 3 or 6 is not. The group is only ever switched
        // on here, so it must start hidden. A mark's position is cast to the enum, so the order of
        // the marks matters.
        const auto showUnlocks = [level](GameObject& group, const auto& marks, const auto& unlockLevel) {
            for (int i = 0; const auto& mark : marks) {
                mark->SetActive(unlockLevel(i++) == level + 1);
                if (mark->ActiveSelf()) group.SetActive(true);
            }
        };
        showUnlocks(*goSoldierSkill, soldierSkills, [hero](int i) { return hero->TalentLevel(UnitType(i)); });
        showUnlocks(*goDomainSkill, domainSkills, [hero](int i) { return hero->DomainSkillLevel(DomainSkillType(i)); });

        using enum UpgradeConditionType;
        // Set before the loop, which reads the amounts back. The order of gold, wood and iron must
        // agree with `Price::kResources` and with the list of conditions below.
        price = {{float(row->levelGold), float(row->levelWood), float(row->levelIron)}};
        for (int i = 0; const auto condition : {UseGold, UseWood, UseIron}) {
            SetRequirement(i, ToText(Price::kResources[i]), condition, price.amounts[i], price.amounts[i] > 0);
            ++i;
        }
        // Follows the three resource lines, so a hero needs at least four requirement lines.
        SetRequirement(3, "Castle level", MainCastleLv, float(row->levelUp_Cond), true);
    }

    void SetSubject(const std::string& portrait, const std::string& name, int level) {
        ORVAExtension::LoadImageAsync(imgSubject, portrait);
        txtName->SetText(name);
        txtLevels->SetText(Format("Lv.{0} <sprite=ui_arrow_gain> Lv.{1}", level, level + 1));
    }

    // The name is both the text shown and the key of the icon. Rewording "Castle level" or
    // "Production Time" therefore needs the same change in `icons`; a name that isn't found leaves
    // the line's sprite as it was.
    void SetName(StatLine& line, const std::string& name) {
        line.txtName->SetText(name);
        if (const auto icon = icons.find(name); icon != icons.end()) line.imgIcon->sprite = icon->second;
    }

    void SetEffect(int index, const std::string& name, float value, float change) {
        StatLine& line = *effects.at(index);
        SetName(line, name);
        line.txtValue->SetText(ToText(value));
        line.txtDiff->SetText(StatLine::Signed(change));
    }

    void SetRequirement(int index, const std::string& name, UpgradeConditionType type, float value, bool isShown) {
        // Checked even when the line is hidden, so an unused condition, or a resource that costs
        // 0, also has to count as met for the upgrade to go ahead.
        const bool isMet = TileProperty::CheckUpgradeCondition(type, value);
        allMet = allMet && isMet;
        StatLine& line = *requirements.at(index);
        line.Object().SetActive(isShown);
        SetName(line, name);
        line.txtValue->SetText(ToText(value));
        line.imgMark->sprite = isMet ? sprOkay : sprNo;
    }

    void OnClickOk() {
        // Uses the result gathered when the popup opened; the conditions aren't checked again at
        // the tap.
        if (!allMet) {
            Dialogs::AlertRow("BuildingUpgradeImpossible");
            return;
        }
        OnClickClose();
        if (!heroId.empty()) {
            PlayInfo::Inst()->LevelUpHero(heroId);
            // `price` was fixed when the popup opened, so raising the level just before doesn't
            // change what is paid.
            price.Pay();
            Dialogs::AlertRow("HeroLevelUp");
        } else if (property) {
            // The building's level isn't touched here: the event carries the property to whoever
            // runs the upgrade, and the price is paid right after the request.
            EventManager::RequestEvent(GameEvent::MAP_UpgradeStart, {property});
            price.Pay();
        }
    }

    Ref<Image> imgSubject;
    Ref<Label> txtName, txtLevels;
    std::vector<Ref<StatLine>> effects, requirements;
    /// Hidden until one of their marks is shown. The marks are in the order of `UnitType` and of `DomainSkillType`.
    Ref<GameObject> goSoldierSkill, goDomainSkill;
    std::vector<Ref<GameObject>> soldierSkills, domainSkills;
    Asset<Sprite> sprOkay, sprNo;
    /// By a line's name.
    OrderedMap<std::string, Asset<Sprite>> icons;

    // `OnOpen` sets either this or `heroId`, and the other keeps its empty default.
    Ref<TileProperty> property;
    std::string heroId;
    Price price;
    // Starts true and falls at the first unmet requirement. Nothing raises it again, so one
    // failure holds for as long as this popup lives.
    bool allMet = true;
};

HEXFIEF_COMPONENT(PopupUpgrade);

}  // namespace hexfief
