#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Value.h"

namespace hexfief {

class UIViewBase;

/// The first three are no views: the command to go back, an empty stack, and a change in progress.
HEXFIEF_ENUM(UIViewType, Back = -1, NoView, Changing, Top, Lobby, Stage, Battle, BattleResult);
HEXFIEF_ENUM(UIViewChildType, None = 1, TitleCV = 1001, MainCV = 2001);

namespace UIViewTypeExtensions {

/// Empty for a value that is no view.
inline std::string GetResourcePath(UIViewType type) {
    return type > UIViewType::Changing ? "UI/View/" + EnumName(type) : "";
}

}  // namespace UIViewTypeExtensions

/// What a view is started with. It stays with the view's entry on the stack, so going back finds it again.
class UIViewParam {
public:
    using Ptr = std::shared_ptr<UIViewParam>;

    virtual ~UIViewParam() = default;
    /// No view has a parameter by default.
    static Ptr UIViewParamFactory(UIViewType) { return {}; }

    void Init() { OnEnter = OnExit = nullptr; }
    /// Moves it to the top if it is there already.
    void PushChild(UIViewChildType type);
    /// `None` when there is none.
    UIViewChildType PopChild();
    void ClearChildStack() { uiViewChildStack.clear(); }

    void ReserveStartUpAction(std::function<void(UIViewBase&)> action);
    void DoAndClearStartUpActions(UIViewBase& view);

    UIViewChildType childType = UIViewChildType::None;
    /// Each runs once, for the next child.
    Action OnEnter, OnExit;
    bool ForcePush = false;

private:
    std::vector<UIViewChildType> uiViewChildStack;
    std::vector<std::function<void(UIViewBase&)>> reservedStartUpActions;
};

struct UIViewStackInfo {
    UIViewType type = UIViewType::NoView;
    UIViewParam::Ptr param;
    bool IsShouldRemoveWhenPush = false;
};

/// The top is last.
using UIViewStack = std::vector<UIViewStackInfo>;

/// One edit of the stack.
struct UIViewStackUpdater {
    std::function<void(UIViewStack&)> Updater;
    bool IsShouldCheckWhenBack = false;
    bool IsShouldCheckWhenPush = false;
};

namespace UIViewStackUpdaterFactory {

/// The updater throws for `Back`. With the flag, the entry that it covers leaves the stack at the push after this.
UIViewStackUpdater Push(UIViewType type, UIViewParam::Ptr param = {}, bool removeCurrentWhenNextPush = false);
/// Pops one entry, and for any other type than `Back` goes on until that type is on top.
UIViewStackUpdater ClickBackButton(UIViewType type = UIViewType::Back);
/// Replaces the top.
UIViewStackUpdater ChangeUIView(UIViewType type, UIViewParam::Ptr param = {});

}  // namespace UIViewStackUpdaterFactory
}  // namespace hexfief
