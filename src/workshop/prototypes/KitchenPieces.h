#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "minigames/frame/Pantry.h"

// The kitchen's earlier drag pieces, which lie in the world rather than on the canvas.

namespace rz::workshop {

/// Follows the pointer from a press on its node's `Collider2D`. Let go far from its target, it returns to its start.
class KitchenPiece : public Component {
public:
    explicit KitchenPiece(Node& target) : TargetPlace(target) {}

    Ref<Node> TargetPlace;
    bool placed = false;

protected:
    virtual void dropNearTarget() = 0;
    void place();

private:
    void start() override { initialPosition_ = node().position(); }
    void update() override;
    void release();

    Vec3 initialPosition_;
    bool isDragging_ = false;
};

/// Goes onto the plate, for the first three dishes.
class Plating : public KitchenPiece {
public:
    /// `chosenDish` gives a place in the kitchen's menu.
    Plating(Node& target, std::function<int()> chosenDish) : KitchenPiece(target), chosenDish_(std::move(chosenDish)) {}

private:
    void dropNearTarget() override;

    std::function<int()> chosenDish_;
};

/// Goes into the pot, if it is milk or wheat. Wheat needs a `RigidBody2D`, and falls in between the pot's walls.
class _Ingredients : public KitchenPiece {
public:
    /// `mask` is shown over the wheat as it falls.
    _Ingredients(minigames::Bahan namaBahan, Node& target, Node& mask)
        : KitchenPiece(target), namaBahan_(namaBahan), mask_(mask) {}

private:
    void dropNearTarget() override;

    minigames::Bahan namaBahan_;
    Ref<Node> mask_;
};

}  // namespace rz::workshop
