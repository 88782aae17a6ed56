#include "game/player/Lord.h"

#include "engine/core/Random.h"
#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr int kOffers = 3;

Sequence OpenPopupLevelUp(std::shared_ptr<Lord> before) {
    if (before->Level == TD::Config_Int(TD::ID_max_lord_level)) co_return;
    co_await Frames(2);
    // Also after an earlier level-up's popup: refused while that one is open, this level's skill would be lost.
    co_await Until([] {
        return std::ranges::none_of(std::array{"PopupCommon", "PopupDeath", "PopupLevelUp"}, &UIManager::IsOpened);
    });
    // Drawn only now, so that they follow the choice made in an earlier level-up.
    auto offers = PlayInfo::Inst()->GetRandomPassiveSkills(kOffers);
    offers.resize(kOffers);
    UIManager::Open("PopupLevelUp", {before, PlayInfo::Inst()->PlayerLord, offers[0], offers[1], offers[2]});
}

}  // namespace

Lord::Lord() {
    if (!LocalDb::IsInitialized()) return;
    daySight = TD::Config_Float(TD::ID_lord_sight_day);
    nightSight = TD::Config_Float(TD::ID_lord_sight_night);
    spellCardStock = TD::Config_Int(TD::ID_spell_card_max);
    if (const LordLevelDataRow* row = LevelRow(1)) {
        SetCommand(row->lordCommand);
        SetAttack(row->lordAttack);
        SetDefence(row->lordDefence);
        SetLuck(row->lordLuck);
    }
}

const LordLevelDataRow* Lord::LevelRow(int level) {
    return LocalDb::GetData<LordLevelDataRow>(Format("lv_{0}", level));
}

float Lord::GetPassiveSkillBonus(PassiveSkillType type) const {
    int level = 0;
    float figure = 0;
    for (const std::string& id : PassiveSkillIds) {
        const PassiveSkillDataRow* skill = TD::PassiveSkill(id);
        if (!skill || skill->passiveSkillType != type || skill->passiveSkillLevel <= level) continue;
        level = skill->passiveSkillLevel;
        figure = skill->passiveFigure;
    }
    return figure;
}

// The highest level held counts. The lord holds one level of a kind unless a quest hands over a lower level than
// the one held, and that gift must not take away the bonus that the higher level gives.
OrderedMap<PassiveSkillType, int> Lord::GetMaxLevelPassiveSkills() const {
    OrderedMap<PassiveSkillType, int> levels;
    for (const std::string& id : PassiveSkillIds) {
        if (const PassiveSkillDataRow* skill = TD::PassiveSkill(id)) {
            int& level = levels[skill->passiveSkillType];
            level = std::max(level, skill->passiveSkillLevel);
        }
    }
    return levels;
}

void Lord::AddSkill(const std::string& skillId) {
    const PassiveSkillDataRow* skill = TD::PassiveSkill(skillId);
    if (!skill) return NDebug::LogErrorFormat("[Lord] There is no passive skill '{0}'", skillId);
    if (!std::ranges::count(PassiveSkillIds, skillId)) PassiveSkillIds.push_back(skillId);
    std::erase_if(PassiveSkillIds, [skill](const std::string& id) {
        const PassiveSkillDataRow* owned = TD::PassiveSkill(id);
        return owned && owned->passiveSkillType == skill->passiveSkillType &&
               owned->passiveSkillLevel < skill->passiveSkillLevel;
    });
}

void Lord::AddExp(int totalExp) {
    const Ref<PlayInfo> info = PlayInfo::Inst();
    if (info->PlayerLord->Level == TD::Config_Int(TD::ID_max_lord_level)) return;

    const int bonus = totalExp > 0 ? ToInt(GetPassiveSkillBonus(PassiveSkillType::Exp) * float(totalExp) * 0.01f) : 0;
    // Summed wide, so that a huge reward saturates rather than wraps round to nothing.
    SetExp(ToInt(double(exp) + totalExp + bonus));
    const LordLevelDataRow* row = LevelRow(Level);
    if (row && exp >= PlayInfo::GetPrevTotalExp(Level) + row->reqExp) {
        const auto before = std::make_shared<Lord>(*info->PlayerLord);
        LevelUp();
        info->Run(OpenPopupLevelUp(before));
        EventManager::RequestEvent(GameEvent::LordLevelUp);
    }
    EventManager::RequestEvent(GameEvent::UpdateExp);
}

void Lord::LevelUp() {
    const LordLevelDataRow* row = LevelRow(++Level);
    if (!row) return;
    SetCommand(command + row->lordCommand);
    ++*Random::Pick(std::array{&attack, &defence, &luck});
}

}  // namespace hexfief
