/*
 * Keeps the registered resets as a stack and runs them from the top.
 */
#include "engine/core/Global.h"

#include <vector>

namespace hexfief {
namespace {

std::vector<std::function<void()>> resets;

}  // namespace

void AtGlobalReset(std::function<void()> reset) { resets.push_back(std::move(reset)); }

void ResetGlobals() {
    while (!resets.empty()) {
        const auto reset = std::move(resets.back());
        // Popped before it runs, so that a reset may register another, which the loop then runs
        // too.
        resets.pop_back();
        reset();
    }
}

}  // namespace hexfief
