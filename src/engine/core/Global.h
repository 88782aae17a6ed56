#pragma once

#include <functional>
#include <utility>

namespace hexfief {

/// Has `reset` run when the app is destroyed, after those registered later.
void AtGlobalReset(std::function<void()> reset);

/// Destroys every `Global`, the newest first, so that another app can start in the same process.
void ResetGlobals();

namespace detail {
template <class T>
inline T* globalInstance = nullptr;
}

/// This run's one `T`, made on first use. All mutable static state lives in one of these. Main thread only.
template <class T>
T& Global() {
    if (!detail::globalInstance<T>) [[unlikely]] {
        detail::globalInstance<T> = new T();
        AtGlobalReset([] { delete std::exchange(detail::globalInstance<T>, nullptr); });
    }
    return *detail::globalInstance<T>;
}

/// Nothing while the `Global` has not been made: for work that an unused service need not do.
template <class T>
T* GlobalIfMade() {
    return detail::globalInstance<T>;
}

}  // namespace hexfief
