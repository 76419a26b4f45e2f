#pragma once

#include "engine/core/Math.h"

namespace rz::Carousel {

class Menu;

/// Turns one finger's stroke into drags and throws of a carousel. Points are in canvas units.
class SwipeHandler {
public:
    explicit SwipeHandler(Menu& menu) : menu_(menu) {}

    bool handleSwipes = true, handleFlicks = true, lockToClosest = true;
    float requiredForceForFlick = 7, maxForce = 15;

    void began(Vec2 point);
    void moved(Vec2 point);
    void ended(Vec2 point);

private:
    Menu& menu_;
    Vec2 startpos_, oldpos_;
    double startTime_ = 0, lastMoveTime_ = 0;
};

}  // namespace rz::Carousel
