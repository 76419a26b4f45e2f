/*
 * Draws two halves of a curtain together and apart. `cover` and `uncover` set the target; `update`
 * moves `closure_` toward it, from 0 for open to 1 for closed, and `arrange` turns that into
 * positions.
 */
#include "widgets/Transition.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "widgets/Basics.h"

namespace rz {

Transition::Transition(bool startsClosed)
    : left_(addPicture(*this, {}, theme().curtain)),
      right_(addPicture(*this, {}, theme().curtain)),
      closure_(startsClosed) {
    left_->fit = right_->fit = PictureBox::Fit::Stretch;
    right_->node().localScale.x = -1;
    show(startsClosed);
}

void Transition::cover() {
    if (std::exchange(target_, 1) == 0) playSound("sound/whoosh");
    touchable = modal = true;
    show();
}

void Transition::uncover() {
    target_ = 0;
    touchable = modal = false;
}

void Transition::update() {
    closure_ = moveToward(closure_, target_, gameTime().realDelta() / duration);
    // The target counts too, for `closure_` may still be 0 just after `cover`.
    if (closure_ == 0 && target_ == 0) hide();
}

void Transition::arrange() {
    // The extra unit makes the halves overlap: a screen 1000 wide gets two of 501.
    const Vec2 half{size().x / 2 + 1, size().y};
    const float drawnBack = half.x * (1 - eased(Ease::InOut, closure_));
    left_->layout = at(Anchor::Left, {-drawnBack, 0}, half);
    right_->layout = at(Anchor::Right, {drawnBack, 0}, half);
}

Transition& addTransition(Node& scene, bool startsClosed) {
    constexpr int overEverything = 100;
    return scene.make<Canvas>("TransitionCanvas", overEverything).add<Transition>("Transition", fill(), startsClosed);
}

}  // namespace rz
