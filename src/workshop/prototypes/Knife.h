#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace rz::workshop {

/// Cuts whatever its node's `Collider` runs into.
class Knife : public Component {
    void awake() override;
};

/// Boxes that can be cut across their x axis. A box is a unit cube, sized by its node's scale.
namespace CubeCut {

Node& addBox(Node& parent, Vec3 center, Vec3 size, Color color);
/// Replaces the box by the two parts on either side of `position.x`. False when that lies on an end or beyond.
bool Cut(Node& victim, Vec3 position);

}  // namespace CubeCut
}  // namespace rz::workshop
