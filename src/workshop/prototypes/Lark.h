#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

// A third-person walker with a follow camera.

namespace rz::workshop {

/// Walks by the arrow keys, W A S D or the left stick, with "up" leading away from the camera.
class LarkCharacterMo : public Component {
public:
    explicit LarkCharacterMo(Node& camera) : camera(camera) {}

    Ref<Node> camera;
    float playerSpeed = 2;
    float rotateSpeed = 10;  ///< degrees a call

    /// Of this frame.
    Vec3 direction() const;
    void RotateTowardMovementVector(Vec3 movement);

private:
    void update() override;
};

/// Glides after its target, and marks a press on the left half of the screen.
class LarkCameraController : public Component {
public:
    LarkCameraController(Node& target, Vec3 offset, Widget& marker) : Target(target), offset(offset), apakejk(marker) {}

    Ref<Node> Target;
    Vec3 offset;
    float smoothSpeed = 12.5f;
    Ref<Widget> apakejk;

private:
    void lateUpdate() override;
    void markPress();
};

}  // namespace rz::workshop
