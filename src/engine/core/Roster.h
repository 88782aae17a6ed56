#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Ref.h"

namespace hexfief {

/// The enabled components of one kind, in the order of their enabling. Removing one walks them all.
template <class T>
class Roster {
public:
    static void Add(T* component) { Global<Roster>().members.emplace_back(component); }
    static void Remove(const T* component) {
        std::erase_if(Global<Roster>().members, [&](const Ref<T>& member) { return !member || member == component; });
    }

    static std::vector<T*> All() {
        std::vector<T*> all;
        for (const Ref<T>& member : Global<Roster>().members) {
            if (member) all.push_back(member.Ptr());
        }
        return all;
    }

    /// The last enabled, or null.
    static T* Newest() {
        const auto& members = Global<Roster>().members;
        return members.empty() ? nullptr : members.back().Ptr();
    }

    /// From the lowest rank up; of equals the last enabled comes last.
    static std::vector<T*> By(int T::* rank) {
        std::vector<T*> all = All();
        std::ranges::stable_sort(all, {}, rank);
        return all;
    }

    /// The last of `By`, or null.
    static T* Top(int T::* rank) {
        const std::vector<T*> all = By(rank);
        return all.empty() ? nullptr : all.back();
    }

private:
    std::vector<Ref<T>> members;
};

}  // namespace hexfief
