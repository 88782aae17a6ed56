/*
 * Lists the player's heroes that fit a request and sends the chosen one back as an event. OnOpen
 * turns the first value into a team index, a skill or a tile, and these fields then steer both the
 * filter in IsSuited and the answer in OnClickSelectButton. Selection itself runs through the
 * HeroSlotClicked event, which sets selectedHeroId and fills the details. The request fields must
 * be set before the list is built, and the list must be built before its first item is picked.
 */
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "game/map/TileProperty.h"
#include "game/player/Formulas.h"
#include "game/player/PlayInfo.h"
#include "game/screens/heroes/HeroDetails.h"
#include "game/screens/heroes/ItemHero.h"
#include "game/ui/Dialogs.h"
#include "game/ui/ListItems.h"

namespace hexfief {
namespace {

/// The class of soldiers that a barracks asks its hero to lead.
std::optional<UnitType> TalentOf(HeroSkillType skill) {
    // Only the skills listed here map to a class of soldiers. Any other skill, None included,
    // gives an empty optional, and IsSuited then uses the plain skill test instead.
    switch (skill) {
        case HeroSkillType::AptSwordMan: return UnitType::Sword;
        case HeroSkillType::AptSpearMan: return UnitType::Spear;
        case HeroSkillType::AptAxeMan: return UnitType::Axe;
        case HeroSkillType::AptHammerMan: return UnitType::Hammer;
        case HeroSkillType::AptHorseMan: return UnitType::Cavalry;
        default: return {};
    }
}

}  // namespace

/// The one list of the player's heroes. Values: nothing to browse; a `TileProperty` to pick a hero for that building,
/// or a `HeroSkillType` for a new one, both answered by `HeroSelected`; a team's index, answered by `TeamHeroSelected`.
class PopupSelectHero final : public NPanel {
public:
    static void Describe(Schema<PopupSelectHero>& schema) {
        schema.Base<NPanel>();
        schema.Field("goItemHero", &PopupSelectHero::goItemHero).Required();
        schema.Field("scrollHeros", &PopupSelectHero::scrollHeros).Required();
        schema.Field("details", &PopupSelectHero::details).Required();
        schema.Field("goNoHero", &PopupSelectHero::goNoHero).Required();
        schema.Field("txtClose", &PopupSelectHero::txtClose).Required();
        schema.Field("btnSelect", &PopupSelectHero::btnSelect).Required();
        schema.Field("btnLevelUp", &PopupSelectHero::btnLevelUp).Required();
        schema.Action("OnClickLevelUp", &PopupSelectHero::OnClickLevelUp);
        schema.Action("OnClickSelectButton", &PopupSelectHero::OnClickSelectButton);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        const Value& request = values[0];
        // Without an index, teamIndex keeps its -1 and the choice is answered as one for a
        // building. Index 0 is already a team.
        if (request.Is<int>()) teamIndex = request.As<int>();
        if (request.Is<HeroSkillType>()) requestedSkillType = request.As<HeroSkillType>();
        if (request.Is<Ref<TileProperty>>()) {
            requestedProperty = request.As<Ref<TileProperty>>();
            // A tile without building data leaves the skill at None. No talent follows from that
            // either, so the list is not narrowed.
            if (const auto* row = requestedProperty->TileBuildingData()) requestedSkillType = row->requiredHeroSkill;
            // Anyone who can construct may raise a barracks; working at one takes the talent.
            requestedTalent = TalentOf(requestedSkillType);
        }
        // IsSuited reads the request fields set above, so the list cannot be built any earlier.
        SetHeroList();
        Run(SelectFirst());
        txtClose->SetText(request.IsNull() ? "Okay" : "Cancel");
        btnSelect->Object().SetActive(!request.IsNull());
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        if (gameEvent == GameEvent::HeroSlotClicked) SetSelectedHeroInfo(values[0].As<std::string>());
        if (gameEvent != GameEvent::HeroChanged) return;
        SetHeroList();
        // The rebuilt list may differ, since a new level can unlock a talent. Sending the changed
        // hero's id as a click makes it the selected one and refreshes its details with the new
        // level.
        EventManager::RequestEvent(GameEvent::HeroSlotClicked, {values[0]});
    }

private:
    bool IsSuited(const HeroDataRow& hero, int level) const {
        // The talent goes first: for a barracks that has a hero to choose, the hero's level counts
        // against the level of the talent, and the skill test below is not reached. A request by
        // skill alone never sets a talent.
        if (requestedTalent) return IsUnlocked(hero.TalentLevel(*requestedTalent), level);
        return requestedSkillType == HeroSkillType::None ||
               ORVAExtension::CheckHeroHasSkill(hero.id, ORVAExtension::ToDomainSkillType(requestedSkillType));
    }

    void SetHeroList() {
        const auto list = scrollHeros->Content();
        list->DestroyChildren();
        for (const auto& [heroId, level] : PlayInfo::Inst()->Heroes()) {
            const HeroDataRow* hero = TD::Hero(heroId);
            if (hero && IsSuited(*hero, level)) AddListItem<ItemHero>(goItemHero, list)->SetHero(*hero, teamIndex);
        }
    }

    Sequence SelectFirst() {
        // The search for the first item waits until the frame after the list was rebuilt. Without
        // a first item the details and both buttons are out of use and the notice for an empty
        // list shows.
        co_await NextFrame();
        const auto first = scrollHeros->Content()->GetInChildren<ItemHero>();
        details->Object().SetActive(bool(first));
        goNoHero->SetActive(!first);
        btnSelect->interactable = btnLevelUp->interactable = bool(first);
        if (first) first->OnClick();
    }

    void SetSelectedHeroInfo(const std::string& heroId) {
        const HeroDataRow* hero = TD::Hero(heroId);
        // An unknown id leaves the former selection and its details in place.
        if (!hero) return;
        selectedHeroId = heroId;
        details->SetHero(*hero, PlayInfo::Inst()->GetHeroLevel(heroId));
    }

    void OnClickLevelUp() {
        if (!selectedHeroId.empty()) UIManager::Open("PopupUpgrade", {selectedHeroId});
    }

    void OnClickSelectButton() {
        if (selectedHeroId.empty()) return;
        const auto info = PlayInfo::Inst();
        // A building refuses a hero who is dispatched, a team one who is already assigned. A
        // refusal shows a toast and keeps the popup open for another choice. For a request by
        // skill the property sent along is null.
        if (teamIndex < 0) {
            if (info->IsHeroDispatched(selectedHeroId)) return UIManager::OpenToast("FormationHeroDispatched");
            EventManager::RequestEvent(GameEvent::HeroSelected, {requestedProperty, selectedHeroId});
        } else {
            if (info->IsHeroAssigned(selectedHeroId)) return UIManager::OpenToast("FormationHeroAssigned");
            EventManager::RequestEvent(GameEvent::TeamHeroSelected, {teamIndex, selectedHeroId});
        }
        OnClickClose();
    }

    Prefab goItemHero;
    Ref<ScrollList> scrollHeros;
    Ref<HeroDetails> details;
    Ref<GameObject> goNoHero;
    Ref<Label> txtClose;
    Ref<Button> btnSelect, btnLevelUp;

    std::string selectedHeroId;
    Ref<TileProperty> requestedProperty;
    HeroSkillType requestedSkillType = HeroSkillType::None;
    std::optional<UnitType> requestedTalent;
    int teamIndex = -1;
};

HEXFIEF_COMPONENT(PopupSelectHero);

}  // namespace hexfief
