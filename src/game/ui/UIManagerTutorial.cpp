/*
 * Walks the player through groups of tutorial popups read from the FTUE table. Both entry points
 * gather a group's steps and hand them to a coroutine, which closes the open popup and opens the
 * wanted step a frame later. When a group has no further step, its number goes into the tutorial
 * record, and later requests to show that group are ignored.
 */
#include "engine/core/Global.h"
#include "game/framework/NDebug.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr const char* kTutorialPopup = "PopupFTUE";

std::vector<int>& SawFTUEs() { return Global<UIManager::TutorialRecord>().sawFTUEs(); }

std::vector<const FTUEDataRow*> StepsOf(int group) {
    std::vector<const FTUEDataRow*> steps;
    for (const FTUEDataRow* row : TD::FTUEs()) {
        if (row->group == group) steps.push_back(row);
    }
    // Rows that share an index keep their order in the table.
    std::ranges::stable_sort(steps, {}, &FTUEDataRow::index);
    return steps;
}

}  // namespace

void UIManager::ShowFTUE(int groupIndex, int index) {
    if (!Exists() || std::ranges::count(SawFTUEs(), groupIndex) > 0) return;
    auto steps = StepsOf(groupIndex);
    index = std::max(index, 0);
    if (index >= std::ssize(steps)) {
        NDebug::LogWarningFormat("UIManager.ShowFTUE : group {0} has no step {1}", groupIndex, index);
    }
    // Even without a step to show, the tutorial popup that is open closes, as at every step.
    Inst()->Run(Inst()->ShowFTUEStep(std::move(steps), index));
}

void UIManager::ShowFTUENextStep(int groupIndex, int index) {
    if (!Exists()) return;
    const auto steps = StepsOf(groupIndex);
    // With three steps, index 1 leads to step 2, while index 2 finds 3 < 3 false and marks the
    // group as seen.
    if (index + 1 < std::ssize(steps)) {
        Inst()->Run(Inst()->ShowFTUEStep(steps, index + 1));
    } else {
        // It reaches the save file with the record's next change.
        SawFTUEs().push_back(groupIndex);
        Close(kTutorialPopup);
    }
}

// The list is taken by value because the coroutine outlives its caller; a reference would dangle
// after the first NextFrame.
Sequence UIManager::ShowFTUEStep(std::vector<const FTUEDataRow*> dataList, int index) {
    co_await NextFrame();
    Close(kTutorialPopup);
    co_await NextFrame();
    if (index < std::ssize(dataList)) Open(kTutorialPopup, {dataList.at(index), index});
}

}  // namespace hexfief
