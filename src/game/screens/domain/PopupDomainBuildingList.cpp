/*
 * Lists the domain objects on sale for a plot and builds the one chosen. The panel makes an
 * ItemDomainObject for each row with a jewel price, and SetData works out whether the player can
 * buy it. A click sends UI_SelectDomainObject with the id and that result; the items use it to
 * move the highlight, and the panel to remember the choice. OnClickBuild then places the object,
 * takes its cost, starts what comes with it, and announces it with DomainObjectBuilt.
 */
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "game/framework/EventManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/player/PlayInfo.h"
#include "game/ui/Dialogs.h"

namespace hexfief {
namespace {

// Used both to show the price and to take it, so that the two agree. Costs of 0 stay in the list,
// and the callers deal with them.
std::array<std::pair<ResourceType, int>, 4> CostsOf(const DomainObjectDataRow& row) {
    return {{{ResourceType::Gold, row.domainGoldUse},
             {ResourceType::Wood, row.domainWoodUse},
             {ResourceType::Iron, row.domainIronUse},
             {ResourceType::Jewel, row.domainGemUse}}};
}

}  // namespace

/// A domain object on sale.
class ItemDomainObject final : public Component {
public:
    /// A level or a cost, with a mark when the player meets it.
    struct Requirement {
        static void Describe(Schema<Requirement>& schema) {
            schema.Field("line", &Requirement::line).Required();
            schema.Field("text", &Requirement::text).Required();
            schema.Field("check", &Requirement::check).Required();
        }

        /// Gives whether it is met; 0 is no requirement.
        bool Show(int needed, int held, std::string_view format) const {
            line->SetActive(needed != 0);
            text->SetText(Format(format, needed));
            check->SetActive(held >= needed);
            return held >= needed;
        }

        Ref<GameObject> line, check;
        Ref<Label> text;
    };

    static void Describe(Schema<ItemDomainObject>& schema) {
        schema.Field("imgIcon", &ItemDomainObject::imgIcon).Required();
        schema.Field("txtName", &ItemDomainObject::txtName).Required();
        schema.Field("txtDesc", &ItemDomainObject::txtDesc).Required();
        schema.Field("level", &ItemDomainObject::level).Required();
        schema.Field("costs", &ItemDomainObject::costs).Required();
        schema.Field("goSelected", &ItemDomainObject::goSelected).Required();
        schema.Field("goRequirements", &ItemDomainObject::goRequirements).Required();
        schema.Field("goOwned", &ItemDomainObject::goOwned).Required();
        schema.Action("OnClick", &ItemDomainObject::OnClick);
    }

    void SetData(const DomainObjectDataRow& row) {
        const PlayInfo& info = *PlayInfo::Inst();
        domainObjId = row.id;
        ORVAExtension::LoadImageAsync(imgIcon, row.domainPrefab);
        txtName->SetText(TD::LanguageString(row.id, LanguageSuffixType::Name));
        txtDesc->SetText(TD::LanguageString(row.id, LanguageSuffixType::Desc));
        buyable = level.Show(row.reqLordLevel, info.PlayerLord->Level, "Lv. {0}");
        for (const auto& [resource, amount] : CostsOf(row)) {
            // With &= Show runs for each resource even after one has failed, so no line is left
            // out of date. The costs map needs an entry for each of the four resources, those at 0
            // included.
            buyable &= costs.at(resource).Show(amount, info.GetResource(resource), "{0}");
        }
        const bool isOwned = info.HasDomainObject(row.id);
        Get<Button>()->interactable = !isOwned;
        goRequirements->SetActive(!isOwned);
        goOwned->SetActive(isOwned);
    }

    void OnClick() { EventManager::RequestEvent(GameEvent::UI_SelectDomainObject, {domainObjId, buyable}); }

private:
    void OnEnable() override {
        goSelected->SetActive(false);
        EventManager::AddEventListener(this, &ItemDomainObject::OnGameEvent);
    }

    void OnDisable() override { EventManager::RemoveEventListener(this, &ItemDomainObject::OnGameEvent); }

    void OnGameEvent(GameEvent gameEvent, const Values& values) {
        // A click on one item reaches the others too: the one whose id matches lights up and the
        // rest go dark, so the last choice needs no separate reset.
        if (gameEvent == GameEvent::UI_SelectDomainObject)
            goSelected->SetActive(values[0].As<std::string>() == domainObjId);
    }

    Ref<Image> imgIcon;
    Ref<Label> txtName, txtDesc;
    Requirement level;
    OrderedMap<ResourceType, Requirement> costs;
    Ref<GameObject> goSelected, goRequirements, goOwned;
    std::string domainObjId;
    bool buyable = false;
};
HEXFIEF_COMPONENT(ItemDomainObject);

/// What can be bought for a free plot. Opened with the plot's index.
class PopupDomainBuildingList final : public NPanel {
public:
    static void Describe(Schema<PopupDomainBuildingList>& schema) {
        schema.Base<NPanel>();
        schema.Field("goListItemPrefab", &PopupDomainBuildingList::goListItemPrefab).Required();
        schema.Field("scrDomainList", &PopupDomainBuildingList::scrDomainList).Required();
        schema.Action("OnClickBuild", &PopupDomainBuildingList::OnClickBuild);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        selectedSlotIndex = values[0].As<int>();
        Ref<ItemDomainObject> firstUnowned;
        for (const DomainObjectDataRow* row : LocalDb::GetEnumerable<DomainObjectDataRow>()) {
            // A row without a jewel price is not offered, whatever it costs in other resources.
            if (row->domainGemUse == 0) continue;
            const auto item = Instantiate<ItemDomainObject>(goListItemPrefab, scrDomainList->Content());
            item->SetData(*row);
            // What is owned is never bought twice, so the first choice offered is one that is not.
            if (!firstUnowned && !PlayInfo::Inst()->HasDomainObject(row->id)) firstUnowned = item;
        }
        // With everything owned no choice is made for the player, and OnClickBuild ignores an
        // empty selectedObjId.
        if (!firstUnowned) return;
        // The first choice goes through the same event as a click, and after the loop, so that the
        // items are all there to set their highlights.
        firstUnowned->OnClick();
        scrDomainList->Reveal(firstUnowned->Object());
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        if (gameEvent != GameEvent::UI_SelectDomainObject) return;
        selectedObjId = values[0].As<std::string>();
        buyable = values[1].As<bool>();
    }

private:
    void OnClickBuild() {
        PlayInfo& info = *PlayInfo::Inst();
        // This check and the next come before any change, so a refused purchase leaves the plot
        // and the resources alone.
        if (selectedObjId.empty() || info.HasDomainObject(selectedObjId)) return;
        if (!buyable) {
            UIManager::Open("PopupCommon", {"Alarm", TD::PopupString("NotEnough"), "Okay"});
            return;
        }
        // This replaces whatever is held under the index, so the panel must be opened for a free
        // plot.
        info.DomainObjects[selectedSlotIndex] = selectedObjId;
        for (const auto& [resource, amount] : CostsOf(*LocalDb::GetData<DomainObjectDataRow>(selectedObjId))) {
            if (amount > 0) info.AddResource(resource, -amount);
        }
        if (selectedObjId == "domain_7") AddTent(2);
        if (selectedObjId == "domain_8") AddTent(3);
        if (selectedObjId == "domain_11") EventManager::RequestEvent(GameEvent::StartProdRareGacha, {3});
        if (selectedObjId == "domain_12") EventManager::RequestEvent(GameEvent::StartProdEpicGacha, {3});
        // Written now, as what it cost is.
        info.SetDirty();
        // Raised once the building and its tents are in PlayInfo, because PopupDomain redraws its
        // slots from there when it hears of it.
        EventManager::RequestEvent(GameEvent::DomainObjectBuilt);
        OnClickClose();
    }

    /// Into a free tent slot only: a tent that stands there keeps its countdown.
    static void AddTent(int tentIndex) {
        // try_emplace changes nothing when the key is taken and then gives false, so TentAdded
        // goes out only for a new tent.
        if (PlayInfo::Inst()->DomainTents.try_emplace(tentIndex, "domain_1").second) {
            EventManager::RequestEvent(GameEvent::TentAdded, {tentIndex});
        }
    }

    Prefab goListItemPrefab;
    Ref<ScrollList> scrDomainList;
    int selectedSlotIndex = 0;
    std::string selectedObjId;
    bool buyable = false;
};
HEXFIEF_COMPONENT(PopupDomainBuildingList);

}  // namespace hexfief
