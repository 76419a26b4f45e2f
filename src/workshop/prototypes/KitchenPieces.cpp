/*
 * Drags a piece with the pointer and, on release, either sends it home or lets the subclass decide
 * in `dropNearTarget`. A subclass accepts by calling `place`, which ends all further dragging.
 */
#include "workshop/prototypes/KitchenPieces.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

namespace rz::workshop {

void KitchenPiece::update() {
    if (placed) return;
    const Touch& pointer = input().pointer();
    // Taken at the starting depth, so a drag never changes the piece's z.
    const Vec3 point = Camera::main()->toWorld(pointer.position, initialPosition_.z);
    if (pointer.pressed && !ui().holdsPointer()) isDragging_ = physics2D().at(point) == &node().get<Collider2D>();
    if (!isDragging_) return;
    node().setPosition(point);
    if (!pointer.held) release();
}

void KitchenPiece::release() {
    constexpr float reach = 2;
    isDragging_ = false;
    const Vec3 gap = glm::abs(node().position() - TargetPlace->position());
    // Measured per axis: a gap of (2, 2) still counts as near, (2.1, 0) does not.
    if (gap.x <= reach && gap.y <= reach) return dropNearTarget();
    node().setPosition(initialPosition_);
    node().localRotation = {};
}

void KitchenPiece::place() {
    node().setPosition({Vec2(TargetPlace->position()), initialPosition_.z});
    placed = true;
    playSound("sound/drop");
}

void Plating::dropNearTarget() {
    constexpr int platedDishes = 3;
    // A refused dish leaves the piece where it was dropped, free to be dragged again.
    if (chosenDish_() < platedDishes) place();
}

void _Ingredients::dropNearTarget() {
    if (namaBahan_ == minigames::Bahan::Susu) {
        place();
        log::info("taro air");
    } else if (namaBahan_ == minigames::Bahan::Gandum) {
        place();
        mask_->setActive(true);
        // Until now the walls were triggers; they must be solid before gravity pulls the wheat
        // down.
        for (const char* wall : {"wall1", "wall2", "wall3"}) world().find(wall)->get<Collider2D>().setTrigger(false);
        node().get<RigidBody2D>().setGravityScale(1);
    }
}

}  // namespace rz::workshop
