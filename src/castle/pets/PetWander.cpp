/*
 * Walks a hall pet by splitting the choice from the movement. The wander routine picks a heading
 * at intervals, and update carries it out each frame for as long as `Walking` is set. Touching the
 * table makes a hungry pet eat, and touching the bounds turns it through `PetDirection`. Being
 * captured stops both new headings and eating.
 */
#include "castle/pets/PetWander.h"

#include "castle/hall/PrincessKitchenManager.h"
#include "castle/hall/Stroll.h"
#include "castle/pets/PetBehaviourScript.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace rz::castle {
namespace {

// Gives 1 when the table lies to the right, -1 to the left and 0 when level with it, which
// NewHeadingRoutine takes as a reason to stand. The hall must contain a PrincessKitchenManager.
int headingToTable(const Node& pet) {
    return int(glm::sign(world().find<PrincessKitchenManager>()->node().position().x - pet.position().x));
}

}  // namespace

PetWander::PetWander(PetBehaviourScript& pet)
    : PBS(pet), speed(rng().uniform(0.4f, 0.8f) + 0.5f), directionChangeInterval(hall::randomHeadingSeconds()) {
    Collider2D& body = hall::addBody(node(), {1.5f, 2.2f});
    hall::turnBackAtBounds(body, *this, PetDirection);
    body.triggerEntered.connect(*this, [this](Collider2D& other) {
        if (other.node().tag != hall::tag::table || !PBS->Hungry() || Captured) return;
        log::debug("sentuh area makan");
        PBS->PetEating();
    });
}

Routine PetWander::wander() {
    while (true) {
        NewHeadingRoutine();
        co_await seconds(directionChangeInterval);
    }
}

void PetWander::NewHeadingRoutine() {
    // A pet that is busy keeps its old interval, and wander asks again once that has passed.
    if (!PBS->alive || PBS->Touched || PBS->prosesmemakan || Captured) return;
    directionChangeInterval = hall::randomHeadingSeconds();
    const int heading = PBS->Hungry() ? headingToTable(node()) : hall::randomHeading();
    if (heading == 0) return halt(PetActivity::Idle);
    PetDirection = heading;
    Walking = true;
}

void PetWander::PetCaptured(bool captured) {
    Captured = captured;
    halt(captured ? PetActivity::Captured : PetActivity::Idle);
}

void PetWander::halt(PetActivity activity) {
    // Must be cleared, since update would otherwise put the walking activity back in the next
    // frame.
    Walking = false;
    Visual->face(0);
    Visual->set(activity);
}

void PetWander::update() {
    if (!Walking) return;
    node().localPosition.x += float(PetDirection) * speed * deltaTime();
    Visual->face(float(PetDirection));
    Visual->set(PetActivity::Walk);
}

}  // namespace rz::castle
