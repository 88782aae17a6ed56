#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace hexfief {

using Action = std::function<void()>;

/// Wraps a callback so that it does nothing once `owner` has gone.
template <class Callback>
auto WhileAlive(Ref<Referable> owner, Callback callback) {
    return [owner, callback = std::move(callback)]<class... Args>(Args&&... args) mutable
        requires std::is_invocable_v<Callback&, Args...>
    {
        if (owner) callback(std::forward<Args>(args)...);
    };
}

/// One value of an event or a panel: anything copyable, read back only as the type it was given. int, float and each
/// enumeration are distinct. Every kind of text is kept as `std::string`, a pointer or handle to a `Referable` as a
/// `Ref` (read as `Ref<T>` of any type the target has), and a callable without parameters as an `Action`.
class Value {
public:
    Value() = default;

    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, Value>)
    Value(T&& given) {
        using Plain = std::decay_t<T>;
        if constexpr (std::is_null_pointer_v<Plain>) {
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            held = std::string(std::forward<T>(given));
        } else if constexpr (std::is_base_of_v<RefBase, Plain> || std::is_convertible_v<T, const Referable*>) {
            held = RefBase(given);
        } else if constexpr (std::is_invocable_v<Plain&>) {
            held = Action(std::forward<T>(given));
        } else {
            held = std::forward<T>(given);
        }
    }

    bool IsNull() const { return !held.has_value(); }

    template <class T>
    bool Is() const {
        if constexpr (std::is_base_of_v<RefBase, T>) {
            const auto* ref = std::any_cast<RefBase>(&held);
            return ref && dynamic_cast<decltype(T().Ptr())>(ref->Target());
        } else {
            return held.type() == typeid(T);
        }
    }

    /// Throws for a value of another type. Null reads as empty text, or as an empty handle, pointer or action.
    template <class T>
    T As() const {
        if constexpr (std::is_base_of_v<RefBase, T>) {
            const auto* ref = std::any_cast<RefBase>(&held);
            if (ref && (!ref->Target() || Is<T>())) return T::Unchecked(*ref);
        } else if (const T* value = std::any_cast<T>(&held)) {
            return *value;
        }
        if constexpr (std::is_same_v<T, std::string> || std::is_constructible_v<T, std::nullptr_t>) {
            if (IsNull()) return T{};
        }
        ThrowMismatch(typeid(T));
    }

private:
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any held;
};

/// The positional values of an event or a panel. Reading past the end gives a null value.
class Values {
public:
    Values() = default;
    Values(std::initializer_list<Value> values) : values(values) {}

    size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
    const Value& operator[](size_t index) const;
    void Set(size_t index, Value value) { values.at(index) = std::move(value); }
    void Add(Value value) { values.push_back(std::move(value)); }

private:
    std::vector<Value> values;
};

}  // namespace hexfief
