#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rz {

/// The start of a touch between two solid colliders, as one of them feels it.
template <class Kind>
struct ContactOf {
    Kind& other;
    Vec3 point;
    Vec3 normal;  ///< away from the other
    float speed;  ///< of the two relative to each other, just before
};

/// What 2D and 3D colliders share: how they tell of touches. Both sides hear of each, after the physics step, so a
/// listener may move, hide or destroy anything.
template <class Kind>
class Touchable : public Component {
public:
    /// For a pair of which at least one is a trigger. `triggerStayed` comes in every later step of the overlap.
    Signal<Kind&> triggerEntered, triggerStayed, triggerLeft;
    Signal<const ContactOf<Kind>&> contactBegan;

    /// Counts up as colliders are made. Results are ordered by it, which makes them the same in every run.
    long serial() const { return serial_; }

private:
    static inline long made_ = 0;
    long serial_ = ++made_;
};

/// Turns the pairs that touch in each step into the signals of `Touchable`.
template <class Kind>
class Touches {
public:
    void addOverlap(Kind& a, Kind& b) { add({a, b, true}); }
    /// `normal` points from `b` to `a`.
    void addContact(Kind& a, Kind& b, Vec3 point, Vec3 normal, float speed) {
        add({a, b, false, point, normal, speed});
    }

    void announce() {
        const auto before = std::exchange(last_, std::exchange(gathered_, {}));
        for (const auto& [key, touch] : before)
            if (touch.overlap && !last_.contains(key)) tellEnd(touch);
        for (const auto& [key, touch] : last_) tell(touch, !before.contains(key));
    }

private:
    struct Touch {
        Ref<Kind> a, b;
        bool overlap;
        Vec3 point, normal;
        float speed = 0;
    };

    void add(const Touch& touch) {
        const long a = touch.a->serial(), b = touch.b->serial();
        gathered_.try_emplace({std::min(a, b), std::max(a, b)}, touch);
    }

    static void tell(const Touch& touch, bool isNew) {
        Kind &a = *touch.a, &b = *touch.b;
        if (!a.live() || !b.live()) return;  // an earlier listener has taken one of them away
        if (touch.overlap) {
            (isNew ? a.triggerEntered : a.triggerStayed)(b);
            (isNew ? b.triggerEntered : b.triggerStayed)(a);
        } else if (isNew) {
            a.contactBegan({b, touch.point, touch.normal, touch.speed});
            b.contactBegan({a, touch.point, -touch.normal, touch.speed});
        }
    }

    static void tellEnd(const Touch& touch) {
        if (!touch.a || !touch.b) return;
        if (touch.a->live()) touch.a->triggerLeft(*touch.b);
        if (touch.b->live()) touch.b->triggerLeft(*touch.a);
    }

    std::map<std::pair<long, long>, Touch> gathered_, last_;
};

}  // namespace rz
