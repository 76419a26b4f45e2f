/*
 * Lays out one song as notes below a hit zone, with a score beside it and a button that starts it
 * over. Time is expressed as distance: a note's depth below the zone is its beat, and the scroller
 * climbs one unit a beat. Notes and readout both depend on the `RhythmManager` made here.
 */
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "widgets/Sway.h"
#include "workshop/Bench.h"
#include "workshop/prototypes/PrototypeScenes.h"
#include "workshop/prototypes/Rhythm.h"

namespace rz::workshop {
namespace {

// At 80 beats a minute a beat lasts 0.75 seconds, and the notes climb 1.33 units a second.
constexpr float beatsPerMinute = 80, zoneHeight = 0.6f;
/// The beats on which notes reach the hit zone.
constexpr float melody[] = {2, 4, 6, 7.5f, 9, 11, 13, 14.5f, 16, 17.5f, 19, 22};

Prefab burstOf(const char* picture, int count) {
    // Captured by value, because the pools run this after `burstOf` has returned.
    return [=](Node& effect) {
        constexpr int overNotes = 5;
        effect
            .add<Particles>(ParticleStyle{.picture = picture,
                                          .colors = {palette::gold, white, palette::pink},
                                          .burst = count,
                                          .speed = {1.5f, 3},
                                          .drag = 2})
            .order = overNotes;
        // Without it an effect would stay active, and the pool would be used up after five.
        effect.add<RhythmParticleBehaviour>();
    };
}

void addLane(Node& scene) {
    scene.addChild("Lane").add<Sprite>("workshop/lane", 2.f, -1);
    Node& zone = scene.addChild("Zone", {0, zoneHeight, 0});
    zone.tag = NotePass::zoneTag;
    zone.add<Sprite>("workshop/hit-zone", 1.8f);
    // Notes of radius 0.6 touch this zone of height 0.4 while within 0.8 of its centre, which is
    // about 0.6 seconds either side of the beat.
    zone.add<Collider2D>(Box2D{{1.6f, 0.4f}}, Collider2DOptions{.trigger = true});
}

void layOutNotes(RhythmScroller& scroller) {
    scroller.node().destroyChildren();
    // The lane goes back to its start as well, or new notes would begin as high as the old ones
    // had climbed.
    scroller.node().localPosition = {0, zoneHeight, -1};
    for (const float beat : melody)
        scroller.node().spawn("Note", [beat](Node& note) {
            // The note for beat 2 starts at 0.6 - 2 = -1.4 and reaches the zone's centre after 1.5
            // seconds.
            note.localPosition.y = -beat;
            note.add<Sprite>("workshop/note", 1.2f, 1);
            note.add<Collider2D>(Circle2D{0.6f}, Collider2DOptions{.trigger = true});
            note.add<NotePass>();
        });
}

}  // namespace

void buildRhythmScene(Node& scene) {
    // The title and the hint stand beside the lane, where no note passes under them.
    Canvas& screen = addBench(scene, "");
    addRibbon(screen, at(Anchor::TopLeft, {130, -18}, {360, 80}), "Jalur Irama");
    Plate& hint = addPlate(screen, at(Anchor::TopLeft, {130, -116}, {360, 124}), cardPlate());
    addLabel(hint, fill({18, 10}), "Arahkan tetikus ke lingkaran, lalu tekan Spasi atau klik kanan saat not lewat",
             inkText(24));
    Camera& camera = addFlatStage(scene, "start/garden");
    auto& manager =
        scene.make<RhythmManager>("RhythmManager", camera, burstOf("fx/sparkle", 8), burstOf("fx/star", 18));
    addLane(scene);
    auto& scroller = scene.make<RhythmScroller>("Notes", beatsPerMinute);
    layOutNotes(scroller);

    // One sway lasts exactly one beat.
    sway(addPicture(screen, centered({-380, -170}, {440, 306}), "start/castle-friends"),
         {.bob = 6, .rock = 2, .period = 60 / beatsPerMinute});
    addReadout(
        screen, centered({350, 40}, {300, 130}),
        [&manager] { return fmt::format("Kena: {}\nLewat: {}", manager.Hit, manager.Missed); }, 38);
    addButton(screen, centered({350, -100}, {300, 92}), {"Mulai", "ui/icon/play"}, [&] {
        layOutNotes(scroller);
        manager.Hit = manager.Missed = 0;
        scroller.hasStarted = true;
    }).focusable = false;
}

}  // namespace rz::workshop
