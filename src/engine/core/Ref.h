#pragma once

#include <concepts>
#include <memory>

namespace rz {

/// Something that a `Ref` can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { expire(); }

protected:
    /// From now on every `Ref` to this object reads as empty.
    void expire() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwEmptyRef();

/// A checked handle: it reads as empty once its target is gone, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {
        if (target) alive_ = static_cast<const Object*>(target)->alive_;
    }
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const {
        if (!get()) throwEmptyRef();
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace rz
