/*
 * Keeps a view's child history and start-up actions, and builds edits of the view stack. Each
 * factory function returns a closure that touches nothing until its Updater is called on a stack.
 * ChangeUIView runs the other two in turn, so it follows their handling of the removal mark.
 */
#include "game/legacy/views/UIViewStack.h"

#include "engine/core/Format.h"
#include "game/legacy/views/UIComponentBase.h"

namespace hexfief {

void UIViewParam::PushChild(UIViewChildType type) {
    if (type == UIViewChildType::None) return;
    std::erase(uiViewChildStack, type);
    uiViewChildStack.push_back(type);
}

UIViewChildType UIViewParam::PopChild() {
    if (uiViewChildStack.empty()) return UIViewChildType::None;
    const UIViewChildType last = uiViewChildStack.back();
    uiViewChildStack.pop_back();
    return last;
}

void UIViewParam::ReserveStartUpAction(std::function<void(UIViewBase&)> action) {
    reservedStartUpActions.push_back(std::move(action));
}

void UIViewParam::DoAndClearStartUpActions(UIViewBase& view) {
    // The list is emptied before the first action runs, so an action that one of these reserves
    // waits for the next call instead of changing the list under the loop.
    for (const auto& action : std::exchange(reservedStartUpActions, {})) {
        Attempt("[UIViewParam/DoAndClearStartUpActions]", [&] { action(view); });
    }
}

namespace UIViewStackUpdaterFactory {

UIViewStackUpdater Push(UIViewType type, UIViewParam::Ptr param, bool removeCurrentWhenNextPush) {
    const auto push = [=](UIViewStack& stack) {
        if (type == UIViewType::Back) {
            throw std::invalid_argument(
                Format("[UIViewStackUpdaterFactory] Cannot push {0}. Use ClickBackButton() instead.", type));
        }
        // Old marks are honoured before a new one is set. With A and a marked B, pushing C with
        // the flag drops B, marks A and leaves A, C.
        std::erase_if(stack, [](const UIViewStackInfo& entry) { return entry.IsShouldRemoveWhenPush; });
        if (removeCurrentWhenNextPush && !stack.empty()) stack.back().IsShouldRemoveWhenPush = true;
        stack.push_back({type, param});
    };
    return {.Updater = push, .IsShouldCheckWhenPush = true};
}

UIViewStackUpdater ClickBackButton(UIViewType type) {
    const auto goBack = [type](UIViewStack& stack) {
        if (!stack.empty()) stack.pop_back();
        while (type != UIViewType::Back && !stack.empty() && stack.back().type != type) stack.pop_back();
        // The entry gone back to loses its mark, or the next push would drop it.
        if (!stack.empty()) stack.back().IsShouldRemoveWhenPush = false;
    };
    return {.Updater = goBack, .IsShouldCheckWhenBack = true};
}

UIViewStackUpdater ChangeUIView(UIViewType type, UIViewParam::Ptr param) {
    const auto change = [=](UIViewStack& stack) {
        ClickBackButton().Updater(stack);
        Push(type, param).Updater(stack);
    };
    return {.Updater = change, .IsShouldCheckWhenPush = true};
}

}  // namespace UIViewStackUpdaterFactory
}  // namespace hexfief
