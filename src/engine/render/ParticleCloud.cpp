/*
 * Simulates and paints the short-lived particles of one emitter. New ones take position and
 * velocity from the emitter's transform at birth, then move in world space on their own. Each
 * advance moves and ages the old ones, drops the expired and only then adds new ones, so what is
 * drawn afterwards has life left.
 */
#include "engine/render/ParticleCloud.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace rz {

void ParticleCloud::emit(const Node& emitter, int count) {
    Random& random = decorRng();
    const auto within = [&](Vec2 range) { return random.uniform(range.x, range.y); };
    const auto either = [&](float most) { return random.uniform(-most, most); };
    for (int i = 0; i < count; ++i) {
        // Tilting about an axis square to the direction, then spinning about the direction, fills
        // a cone; a flat style turns about forward alone.
        const Vec3 across = style.flat ? axis::forward : lookRotation(style.direction) * axis::right;
        Vec3 heading = turnAbout(across, either(style.spread)) * style.direction;
        if (!style.flat) heading = turnAbout(style.direction, either(180)) * heading;
        particles_.push_back({.position = emitter.toWorld(Vec3{either(0.5f), either(0.5f), either(0.5f)} * style.area),
                              .velocity = emitter.rotation() * normalizedOrZero(heading) * within(style.speed),
                              .color = random.pick(style.colors),
                              .size = within(style.size),
                              .angle = style.spin > 0 ? either(180) : 0,
                              .spin = either(style.spin),
                              .lifetime = within(style.lifetime)});
    }
}

void ParticleCloud::advance(const Node& emitter, float seconds, bool emitting) {
    for (Particle& p : particles_) {
        // The exponential keeps drag independent of the frame rate: 1 leaves about 37% of the
        // speed after a second, however many frames that takes.
        p.velocity = (p.velocity + style.gravity * seconds) * std::exp(-style.drag * seconds);
        p.position += p.velocity * seconds;
        p.angle += p.spin * seconds;
        p.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting) return;
    owed_ += style.rate * seconds;
    emit(emitter, int(owed_));
    // The fraction carries over: a rate of 30 at 60 frames a second owes half a particle a frame,
    // so one is born every second frame.
    owed_ -= std::floor(owed_);
}

void ParticleCloud::draw(Painter& painter, const Mat4& worldToClip, Vec3 right, Vec3 up, float opacity) const {
    const float aspect = style.picture ? style.picture->size().y / style.picture->size().x : 1;
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        const float half = p.size / 2 * glm::mix(1.f, style.growth, life);
        const float cos = std::cos(glm::radians(p.angle)) * half, sin = std::sin(glm::radians(p.angle)) * half;
        const Vec3 x = right * cos + up * sin, y = (up * cos - right * sin) * aspect;
        const Painter::Corner corners[]{{p.position - x - y, {0, 1}},
                                        {p.position + x - y, {1, 1}},
                                        {p.position + x + y, {1, 0}},
                                        {p.position - x + y, {0, 0}}};
        // Opacity starts at 0.3, is full from 7% of the life and falls after 60%; at 80% it is
        // half.
        const float fade = std::min({0.3f + life * 10, (1 - life) * 2.5f, 1.f});
        painter.polygon(style.picture.get(), worldToClip, corners, {p.color.faded(fade * opacity), style.additive});
    }
}

}  // namespace rz
