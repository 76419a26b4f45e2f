#pragma once

#include "engine/animation/Curve.h"

// Components that keep their own object moving.
namespace rz {

/// Turns about the object's own axes.
class AutoRotate : public Component {
public:
    explicit AutoRotate(float speed = 5) : Speed(speed) {}

    float Speed;  ///< degrees a second
    bool RotateOnX = true, RotateOnY = true, RotateOnZ = true;

private:
    void update() override;
};

/// Turns about the world's axes.
class SimpleRotation : public Component {
public:
    explicit SimpleRotation(float speed = 10, Vec3 dir = axis::up) : speed(speed), dir(dir) {}

    float speed;  ///< degrees a second
    Vec3 dir;

private:
    void update() override;
};

/// Drifts its rigid body, and sends it off at a random slant from whatever it touches.
class BouncingScript3D : public Component {
public:
    explicit BouncingScript3D(float speed = 0.1f) : speed(speed) {}

    float speed;

private:
    void start() override;
    void update() override;

    Vec3 direction_;
};

/// Goes through a curve from 0 to 1 over and over, `speed` times a second.
struct CurveLoop {
    Curve curve;
    float speed = 0.5f;
    float t = 0;

    float advance();
};

/// Multiplies the starting width and height by the curve.
class objGrow : public Component {
public:
    explicit objGrow(CurveLoop loop) : loop_(std::move(loop)) {}

private:
    void start() override { startScale_ = node().localScale; }
    void update() override { node().localScale = {Vec2(startScale_) * loop_.advance(), 1}; }

    CurveLoop loop_;
    Vec3 startScale_;
};

/// Multiplies the starting position by the curve, on the chosen axes only.
class objTranslate : public Component {
public:
    objTranslate(CurveLoop loop, glm::bvec3 axes) : loop_(std::move(loop)), axes_(axes) {}

private:
    void start() override { startPosition_ = node().localPosition; }
    void update() override {
        node().localPosition = glm::mix(node().localPosition, startPosition_ * loop_.advance(), axes_);
    }

    CurveLoop loop_;
    glm::bvec3 axes_;
    Vec3 startPosition_;
};

/// Scales along two curves once `startAnimation` is set. It does not rewind: a second start only sets the end value.
class SimpleScale : public Component {
public:
    SimpleScale(Curve curveX, Curve curveY) : curveX_(std::move(curveX)), curveY_(std::move(curveY)) {}

    float speed = 2;
    bool startAnimation = false;

private:
    void update() override;

    Curve curveX_, curveY_;
    float tmpTime_ = 0;
};

/// Slides sideways under a pointer that was pressed on its 2D collider.
class MoveBackGround : public Component {
private:
    void update() override;

    bool isDragging_ = false;
};

}  // namespace rz
