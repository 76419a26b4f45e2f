#pragma once

#include "castle/hall/InteractScript.h"
#include "castle/hall/Swipe.h"

namespace rz::castle {

/// Moves its node, the view, from area to area.
class SwipeControl : public Component {
public:
    enum class Step { Left = -1, Right = 1 };

    SwipeControl(Swipe& swipe, InteractScript& taps) : swipeControls(swipe), IS(taps) {}

    /// The stop that the view stands at, or is on its way to.
    int Tempat = 0;

    /// Ignored while the view is moving.
    void moveCamera(Step step);
    void jumpTo(int stop);

private:
    void update() override;
    Routine glide();

    Ref<Swipe> swipeControls;
    Ref<InteractScript> IS;
    bool ismoving = false;
};

}  // namespace rz::castle
