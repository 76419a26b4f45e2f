#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "shell/behaviours/Lifetime.h"

// A rhythm lane: notes scroll up past a hit zone, and are played while the pointer is on them.

namespace rz::workshop {

/// Counts hits and misses, and shows a pooled effect for each press and each hit.
class RhythmManager : public Component {
public:
    static inline Ref<RhythmManager> instance;

    RhythmManager(Camera& camera, Prefab touchEffect, Prefab rhythmEffect);

    int Hit = 0, Missed = 0;

    void NoteHit();
    void NoteMissed();
    Vec3 pointer() const;

private:
    using Pool = std::vector<Ref<Node>>;

    void start() override;
    void update() override;
    Pool makePool(const std::string& name, const Prefab& effect);
    void showAtPointer(const Pool& pool) const;

    Ref<Camera> UICamera_;
    Prefab touchEffect_, rhythmEffect_;
    Pool listTouchEffect_, listRhythmEffect_;
};

/// Gives an effect back to its pool.
class RhythmParticleBehaviour : public OnActive {
public:
    RhythmParticleBehaviour() : OnActive(2) {}
};

/// Carries the notes up, one unit a beat.
class RhythmScroller : public Component {
public:
    explicit RhythmScroller(float beatsPerMinute) : beatTempo_(beatsPerMinute / 60) {}

    bool hasStarted = false;

private:
    void update() override;

    float beatTempo_;
};

/// A note, on a node with a `Collider2D`.
class NotePass : public Component {
public:
    static constexpr std::string_view zoneTag = "Rhythm";

    bool canBePressed = false;

private:
    void awake() override;
    void update() override;
    void press();
};

}  // namespace rz::workshop
