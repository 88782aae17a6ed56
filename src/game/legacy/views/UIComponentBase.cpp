/*
 * Holds what a view must let go of on closing or destruction, and runs its life handlers so that
 * one failure does not stop the rest.
 */
#include "game/legacy/views/UIComponentBase.h"

#include "game/framework/NDebug.h"
#include "game/framework/extras/ListExtensions.h"

namespace hexfief {

void UIComponentBase::OnCloseAddListener(Disposable disposable) {
    if (!isCalledDestroy) onClose.push_back(std::move(disposable));
}

void UIComponentBase::OnDestroyAddListener(Disposable disposable) {
    if (!isCalledDestroy) onDestroy.push_back(std::move(disposable));
}

void UIComponentBase::AddUILifeHandler(UILifeCycle life, const LifeHandler& onAction) {
    ListExtensions::AddUnique(lifeHandler[life], onAction);
}

void UIComponentBase::CastUILife(UILifeCycle life) {
    const std::string prefix = Format("[{0}/CastUILife] ({1})", TypeName(typeid(*this)), life);
    // Walks a copy, because a handler may add or remove others as it runs. One removed meanwhile
    // is still called this time.
    for (const LifeHandler& handler : std::vector(lifeHandler[life])) Attempt(prefix, *handler);
}

void UIComponentBase::OnDestroy() {
    lifeHandler.clear();
    onDestroy.clear();
    onClose.clear();
    isCalledDestroy = true;
    // Announced last, so that anything a listener registers now is disposed of, not kept.
    destroyed.Emit();
}

bool Attempt(std::string_view prefix, const Action& work) {
    // Whatever does not derive from `std::exception` passes on to the caller.
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        NDebug::LogErrorFormat("{0} Error Message : {1}", prefix, error.what());
        return false;
    }
}

}  // namespace hexfief
