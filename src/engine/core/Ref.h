#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

// Names one lifetime: a slot, and the generation that the slot had while that lifetime lasted.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return slot != nullptr && *slot == generation; }
    bool IsSet() const { return slot != nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    std::uint64_t* slot = nullptr;
    std::uint64_t generation = 0;
};

// The base of everything that a Ref can point at.
class Tracked {
public:
    Tracked();
    ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime; }

protected:
    // Turns every Ref to this object false, ahead of its destructor.
    void EndLifetime();

    // Turns every Ref to this object false, and lets new ones be made: for an object that is used again as if new.
    void BeginNewLifetime();

private:
    void TakeSlot();

    Lifetime lifetime;
};

[[noreturn]] void ThrowBadRef(const std::type_info& pointerType, bool wasSet);

// A reference that knows when its target is gone: it is then false, and throws if used.
// T may be an incomplete type wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), lifetime(target != nullptr ? target->GetLifetime() : Lifetime()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    explicit operator bool() const { return lifetime.IsAlive(); }

    // The target, or null when there is none any more.
    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }

    T* operator->() const {
        if (!lifetime.IsAlive()) {
            ThrowBadRef(typeid(T*), lifetime.IsSet());
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    Lifetime lifetime;
};
