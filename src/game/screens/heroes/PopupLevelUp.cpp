#include "engine/ui/Button.h"
#include "game/framework/AnalyticsManager.h"
#include "game/player/PlayInfo.h"
#include "game/screens/heroes/LordWidgets.h"
#include "game/screens/heroes/StatLine.h"
#include "game/ui/Dialogs.h"

namespace hexfief {

/// The lord's new level, and a choice of three passive skills.
/// Values: the lord before and after, and the three skill ids, of which any may be empty.
class PopupLevelUp final : public NPanel {
public:
    static void Describe(Schema<PopupLevelUp>& schema) {
        schema.Base<NPanel>();
        schema.Field("stats", &PopupLevelUp::stats).Required();
        schema.Field("offers", &PopupLevelUp::offers).Required();
        schema.Field("goOffers", &PopupLevelUp::goOffers).Required();
        schema.Field("goNoOffer", &PopupLevelUp::goNoOffer).Required();
        schema.Field("firstSkillIds", &PopupLevelUp::firstSkillIds).Required().Names("PassiveSkill row");
        schema.Action("OnClickSkill", &PopupLevelUp::OnClickSkill);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        const auto previous = values[0].As<std::shared_ptr<Lord>>();
        const auto next = values[1].As<std::shared_ptr<Lord>>();
        const bool isFirst = previous->Level == 1;
        for (size_t i = 0; i < offers.size(); ++i) {
            skillIds.push_back(isFirst ? firstSkillIds.at(i) : values[2 + i].As<std::string>());
            offers[i]->Get<Button>()->interactable = !isFirst || i == 0;
        }
        SetLordData(*previous, *next);
        SetSkillsData();
        UIManager::ShowFTUE(kTutorialGroup);
    }

private:
    static constexpr int kTutorialGroup = 90;

    void SetLordData(const Lord& previous, const Lord& next) {
        for (int i = 0; const auto stat : {&Lord::Attack, &Lord::Defence, &Lord::Luck, &Lord::Command}) {
            const int before = (previous.*stat)();
            const int after = (next.*stat)();
            StatLine& line = *stats.at(i++);
            line.Object().SetActive(after > before);
            line.txtValue->SetText(ToText(before));
            line.txtNext->SetText(ToText(after));
            line.txtDiff->SetText(StatLine::Signed(float(after - before)));
        }
        AnalyticsManager::LogTutorialStart(Format("{0}{1}", Inflow::LordLevelUpPrefix, next.Level));
    }

    void SetSkillsData() {
        bool hasOffer = false;
        for (size_t i = 0; i < offers.size(); ++i) {
            const PassiveSkillDataRow* skill = TD::PassiveSkill(skillIds[i]);
            offers[i]->Object().SetActive(skill);
            if (skill) offers[i]->SetOffered(*skill);
            hasOffer = hasOffer || skill;
        }
        goOffers->SetActive(hasOffer);
        goNoOffer->SetActive(!hasOffer);
    }

    void OnClickSkill(int index) {
        PlayInfo::Inst()->PlayerLord->AddSkill(skillIds.at(index));
        // Saved at once: a stop before the next change would otherwise lose the skill taken.
        PlayInfo::Inst()->SetDirty();
        OnClickClose();
    }

    /// Attack, defence, luck and command.
    std::vector<Ref<StatLine>> stats;
    std::vector<Ref<ItemPassiveSkill>> offers;
    /// The second, with a button that closes, takes the place of the first once every skill is mastered.
    Ref<GameObject> goOffers, goNoOffer;
    /// The first level-up is a lesson: it shows these, and allows only the first.
    std::vector<std::string> firstSkillIds;
    std::vector<std::string> skillIds;
};

HEXFIEF_COMPONENT(PopupLevelUp);

}  // namespace hexfief
