/*
 * Runs the rhythm lane: the scroller carries the notes up, each note watches the zone's trigger,
 * and the manager keeps score. A note reports to `RhythmManager::instance`, which is set in
 * `start`, so the manager must have started before a note is played or missed. Effects come from
 * pools filled once.
 */
#include "workshop/prototypes/Rhythm.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Mouse.h"
#include "engine/scene/Node.h"
#include "shell/audio/_AudioManager.h"

namespace rz::workshop {

RhythmManager::RhythmManager(Camera& camera, Prefab touchEffect, Prefab rhythmEffect)
    : UICamera_(camera), touchEffect_(std::move(touchEffect)), rhythmEffect_(std::move(rhythmEffect)) {}

void RhythmManager::start() {
    instance = this;
    listTouchEffect_ = makePool("TouchEffect", touchEffect_);
    listRhythmEffect_ = makePool("RhythmEffect", rhythmEffect_);
}

RhythmManager::Pool RhythmManager::makePool(const std::string& name, const Prefab& effect) {
    constexpr int poolSize = 5;
    Pool pool(poolSize);
    for (Ref<Node>& entry : pool)
        entry = node().spawn(name, [&](Node& copy) {
            // Switched off before its components are added, so that no effect plays while the pool
            // is filled.
            copy.setActive(false);
            effect(copy);
        });
    return pool;
}

void RhythmManager::update() {
    if (input().pointer().pressed) showAtPointer(listTouchEffect_);
}

void RhythmManager::NoteHit() {
    log::info("HIT");
    ++Hit;
    showAtPointer(listRhythmEffect_);
}

void RhythmManager::NoteMissed() {
    log::info("MISSED");
    ++Missed;
}

Vec3 RhythmManager::pointer() const { return UICamera_->toWorld(input().pointer().position); }

void RhythmManager::showAtPointer(const Pool& pool) const {
    const auto free = std::ranges::find_if(pool, [](const Ref<Node>& effect) { return !effect->activeSelf(); });
    // With all five in use, the effect is skipped; hits are counted regardless.
    if (free == pool.end()) return;
    (*free)->setPosition(pointer());
    (*free)->setActive(true);
}

void RhythmScroller::update() {
    if (hasStarted) node().localPosition.y += beatTempo_ * deltaTime();
}

void NotePass::awake() {
    Collider2D& collider = node().get<Collider2D>();
    collider.triggerEntered.connect(*this, [this](Collider2D& other) {
        if (other.node().tag == zoneTag) canBePressed = true;
    });
    collider.triggerLeft.connect(*this, [this](Collider2D& other) {
        if (other.node().tag != zoneTag) return;
        canBePressed = false;
        // A note that was hit is hidden by now, and its leaving the zone is no miss.
        if (shown()) RhythmManager::instance->NoteMissed();
    });
    mouse::secondaryPressed.connect(*this, [this] { press(); });
}

void NotePass::update() {
    if (input().key(Key::Space).pressed) press();
}

void NotePass::press() {
    // Being in the zone isn't enough: the pointer must also lie on the note.
    if (!canBePressed || !node().get<Collider2D>().contains(RhythmManager::instance->pointer())) return;
    _AudioManager::instance->PlayButtonSFX();
    // Hidden before the hit is reported, which is what keeps `triggerLeft` from counting it as
    // missed.
    hide();
    RhythmManager::instance->NoteHit();
}

}  // namespace rz::workshop
