#pragma once

#include "engine/render/Painter.h"

namespace rz {

class Node;

/// How particles are born and behave. Lengths are in the units of wherever they are shown. A `Vec2` is a range
/// from which each particle draws its own value.
struct ParticleStyle {
    PictureRef picture = "fx/sparkle";
    std::vector<Color> colors{white};
    bool additive = false;
    float rate = 0;  ///< a second, while emitting
    int burst = 0;   ///< at once, each time emitting begins
    Vec2 lifetime{0.5f, 1};
    Vec2 size{0.2f, 0.4f};
    float growth = 1;  ///< size at the end of life, as a multiple
    Vec2 speed{1, 2};
    Vec3 direction = axis::up;  ///< in the emitter's own axes
    float spread = 180;         ///< degrees to either side of `direction`
    bool flat = true;           ///< spread only within the xy plane
    Vec3 area;                  ///< size of the box in which they are born
    Vec3 gravity;
    float drag = 0;  ///< share of the speed lost a second
    float spin = 0;  ///< up to so many degrees a second, either way
};

/// The particles of one emitter. They fade in and out, and stay behind when the emitter moves.
class ParticleCloud {
public:
    explicit ParticleCloud(ParticleStyle style) : style(std::move(style)) {}

    ParticleStyle style;

    void emit(const Node& emitter, int count);
    void advance(const Node& emitter, float seconds, bool emitting);
    void clear() { particles_.clear(); }
    bool empty() const { return particles_.empty(); }
    void draw(Painter& painter, const Mat4& worldToClip, Vec3 right, Vec3 up, float opacity = 1) const;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, angle, spin, lifetime, age = 0;
    };
    std::vector<Particle> particles_;
    float owed_ = 0;
};

}  // namespace rz
