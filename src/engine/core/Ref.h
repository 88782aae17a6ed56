#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace hexfief {

/// A type's name as written in code, without the project's namespace.
std::string TypeName(const std::type_info& type);

/// Base of everything that a `Ref` can point to. Main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    /// How many exist, for finding leaks.
    static size_t LiveCount();

private:
    friend class RefBase;

    struct Slot {
        Referable* object;
        uint32_t generation;
    };

    /// Slot 0 stays empty: it is where a null `Ref` looks.
    static Slot slots[];

    uint32_t slot;
};

/// The untyped half of `Ref`.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Referable* object)
        : slot(object ? object->slot : 0), generation(object ? Referable::slots[slot].generation : 0) {}

    Referable* Target() const {
        const auto& entry = Referable::slots[slot];
        return entry.generation == generation ? entry.object : nullptr;
    }

    /// Tells targets apart, also after they have gone; 0 for a `Ref` that never had one.
    uint64_t Id() const { return uint64_t(generation) << 32 | slot; }

protected:
    [[noreturn]] static void ThrowGone(const std::type_info& type);

private:
    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// A handle that does not own: false once its target is destroyed, and an exception when dereferenced then.
/// Made implicitly from a pointer or a reference, and from a `Ref` to a derived type.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    Ref(T& object) : RefBase(&object) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(other) {}

    /// For a handle whose target is known to be a `T`.
    static Ref Unchecked(RefBase other) {
        Ref ref;
        static_cast<RefBase&>(ref) = other;
        return ref;
    }

    explicit operator bool() const { return Target() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Ptr();
        if (!target) ThrowGone(typeid(T));
        return *target;
    }

    /// Null when the target has gone. Not for keeping.
    T* Ptr() const { return static_cast<T*>(Target()); }

    /// Nothing when the target is not a `U`.
    template <class U>
    Ref<U> Cast() const {
        return dynamic_cast<U*>(Target());
    }

    /// All handles whose targets have gone are equal, to each other and to `nullptr`.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const Referable* other) const { return Target() == other; }
    bool operator==(std::nullptr_t) const { return !Target(); }
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace hexfief

template <class T>
struct std::hash<hexfief::Ref<T>> {
    size_t operator()(const hexfief::Ref<T>& ref) const { return ref.Id(); }
};
