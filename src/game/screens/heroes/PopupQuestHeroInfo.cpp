#include "game/framework/NDebug.h"
#include "game/screens/heroes/HeroDetails.h"
#include "game/tables/TD.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// A hero that a quest offers, at the level of joining. Values: the hero's id.
class PopupQuestHeroInfo final : public NPanel {
public:
    static void Describe(Schema<PopupQuestHeroInfo>& schema) {
        schema.Base<NPanel>();
        schema.Field("details", &PopupQuestHeroInfo::details).Required();
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        const HeroDataRow* hero = TD::Hero(values[0].As<std::string>());
        if (!hero) {
            NDebug::LogErrorFormat("[PopupQuestHeroInfo] No hero '{0}'", values[0].As<std::string>());
            return OnClickClose();
        }
        details->SetHero(*hero, hero->levelAppearance);
    }

private:
    Ref<HeroDetails> details;
};

HEXFIEF_COMPONENT(PopupQuestHeroInfo);

}  // namespace hexfief
