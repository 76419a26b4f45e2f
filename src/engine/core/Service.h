#pragma once

#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"

namespace rz {

/// Base of what exists once while the game runs. Whoever constructs the service owns it (the `Engine`, the app or a
/// test); everyone else reaches it through a free function such as `input()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return current_ != nullptr; }
    static T& current() {
        if (!current_) fail("the service {} is used before anything has constructed it", typeid(T).name());
        return static_cast<T&>(*current_);
    }

protected:
    Service() : previous_(std::exchange(current_, this)) {}
    ~Service() { current_ = previous_; }

private:
    static inline Service* current_ = nullptr;
    Service* previous_;
};

}  // namespace rz
