#pragma once

#include "castle/cast/Cast.h"
#include "engine/render/Particles.h"
#include "engine/render/Trail.h"

namespace rz::runner {

/// What is seen and heard of the running pet: its figure, its gallop, its dust and the rainbow of its flight.
class PetLook : public Component {
public:
    PetLook();

    /// Where the figure is to be put.
    Ref<Node> place;
    /// Empty when the pet could not be loaded.
    Ref<castle::Figure> figure;

    void move(castle::PetActivity activity, bool running, bool onGround);
    void jump();
    void setFlying(bool flying);
    void appear();

private:
    void update() override;

    Ref<Particles> dust_, stars_;
    std::vector<Ref<Trail>> rainbow_;
    float stride_ = 0, squash_ = 0;
    bool galloping_ = false, onGround_ = true;
};

}  // namespace rz::runner
