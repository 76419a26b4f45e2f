#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "shell/bus/TvMessageCenter.h"

namespace rz {

/// A method of an object, as the bus calls it. The method takes nothing, the payload as the type its message carries,
/// or `(const Object* sender, const std::any& payload)`.
class NotificationHandler {
public:
    template <class Owner, class Class, class... Args>
    NotificationHandler(Owner* owner, void (Class::*method)(Args...))
        : owner_(owner), method_(method), isMethod_([method](const std::any& other) {
              const auto* same = std::any_cast<decltype(method)>(&other);
              return same && *same == method;
          }) {
        call_ = [owner, method]([[maybe_unused]] const Object* sender, [[maybe_unused]] const std::any& payload) {
            if constexpr (sizeof...(Args) == 2)
                (owner->*method)(sender, payload);
            else
                (owner->*method)(std::any_cast<Args>(payload)...);
        };
    }

    bool alive() const { return bool(owner_); }
    void operator()(const Object* sender, const std::any& payload) const { call_(sender, payload); }
    bool operator==(const NotificationHandler& other) const {
        return owner_ == other.owner_ && isMethod_(other.method_);
    }

private:
    Ref<const Object> owner_;
    std::any method_;
    std::function<bool(const std::any&)> isMethod_;
    std::function<void(const Object*, const std::any&)> call_;
};

/// The message bus, for components that hold no handle to each other:
///
///     bus().AddObserver({this, &Pet::OnTouchEnded}, TvMessageCenter::ANIMATION_ENDTOUCH);
///     bus().PostNotification(TvMessageCenter::ANIMATION_ENDTOUCH, this);
///
/// Handlers run inside the post, and may themselves post, add and remove. One whose object is gone is never called.
class TvNotificationCenter {
public:
    static TvNotificationCenter& instance();

    /// With no `sender`, the handler hears every post of the name. Adding it again changes nothing.
    void AddObserver(const NotificationHandler& handler, std::string_view name, const Object* sender = nullptr);
    void RemoveObserver(const NotificationHandler& handler, std::string_view name, const Object* sender = nullptr);
    /// Calls those who observe this sender, then those who observe any. A text payload is a `std::string`.
    void PostNotification(std::string_view name, const Object* sender = nullptr, const std::any& payload = {});
    /// Drops the registrations whose observer or sender is gone.
    void Clean();

private:
    struct Registration {
        NotificationHandler handler;
        bool forAnySender;
        Ref<const Object> sender;

        bool isFor(const Object* other) const { return forAnySender ? !other : other && sender == other; }
    };

    void callObserversOf(const Object* observed, std::string_view name, const Object* sender, const std::any& payload);

    std::map<std::string, std::vector<Registration>, std::less<>> table_;
};

inline TvNotificationCenter& bus() { return TvNotificationCenter::instance(); }

/// A base for an object that posts in its own name.
template <class Sender>
class TvNotificationExtensions {
protected:
    void PostNotification(std::string_view name, const std::any& payload = {}) const {
        bus().PostNotification(name, static_cast<const Sender*>(this), payload);
    }
};

}  // namespace rz
