#pragma once

#include "castle/cast/Cast.h"

namespace rz::castle {

class PetBehaviourScript;

/// A hall pet's walking: it strolls along the strip, and makes for the kitchen table when it is hungry.
class PetWander : public Component {
public:
    explicit PetWander(PetBehaviourScript& pet);

    Ref<Figure> Visual;
    bool Walking = false, Captured = false;

    void NewHeadingRoutine();
    void PetCaptured(bool captured);
    /// Stands facing the camera, doing that.
    void halt(PetActivity activity);

private:
    void start() override { run(wander()); }
    void update() override;
    Routine wander();

    Ref<PetBehaviourScript> PBS;
    float speed, directionChangeInterval;
    int PetDirection = 1;
};

}  // namespace rz::castle
