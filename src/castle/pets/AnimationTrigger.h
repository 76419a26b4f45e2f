#pragma once

#include "engine/animation/Animator.h"
#include "shell/bus/TvMessageCenter.h"
#include "shell/bus/TvNotificationCenter.h"

namespace rz::castle {

/// Tells the bus when a figure's touch animation has ended.
class AnimationTrigger : public Component {
public:
    explicit AnimationTrigger(Animator& animator) {
        animator.on("EndAnimationTouch", *this, [this] { EndAnimationTouch(); });
    }

    void EndAnimationTouch() { bus().PostNotification(TvMessageCenter::ANIMATION_ENDTOUCH, this); }
};

}  // namespace rz::castle
