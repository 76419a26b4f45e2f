/*
 * Bakes a layout into race data, scenery and a picture of the course. The layout is checked before
 * anything is emitted, and the race data comes first because the trackside is built from its grid
 * and zones. One `Stage` then passes through the add steps and collects the scenery.
 */
#include "bake/track/TrackBaker.h"

#include "bake/model/ModelBaker.h"
#include "bake/model/Rounding.h"
#include "bake/track/CoursePicture.h"
#include "bake/track/RaceData.h"

namespace rz::bake {
namespace {

/// Easy, medium and hard, each for the three rivals.
void checkRivals(const DifficultyTable& table, std::string_view name) {
    if (table.size() != 3 || std::ranges::any_of(table, [](const auto& rivals) { return rivals.size() != 3; }))
        fail("\"{}\" needs three difficulties of three rivals each", name);
}

}  // namespace

void bakeTrack(Job& job) {
    const auto layout = job.readAs<Layout>(job.source);
    const Course course(layout);
    checkCourse(course);
    checkRivals(layout.difficulties, "difficulties");
    if (!layout.finalDifficulties.empty()) checkRivals(layout.finalDifficulties, "finalDifficulties");
    TrackData track = raceDataOf(course);
    track.difficulties = layout.difficulties;
    track.finalDifficulties = layout.finalDifficulties;
    job.emit(job.name + std::string(track.ending), toBinary(track));

    Stage stage(job, layout, course);
    addRoad(stage);
    // Ground reserved here only affects later `isFree` calls, so this has to come before scenery
    // is scattered.
    addTrackside(stage, track);
    addLand(stage);
    addScenery(stage);
    addSky(stage);
    // Rounding waits until the steps above have appended their ground meshes.
    for (auto& chunk : stage.scenery.chunks) {
        roundForPacking(chunk.ground.near, 0.001f);
        roundForPacking(chunk.ground.far, 0.001f);
    }
    job.emit(job.name + std::string(stage.scenery.ending), toBinary(stage.scenery));
    job.emit(job.name + "/course.picture", toBinary(drawCourse(stage)));
}

std::vector<std::string> trackCode() {
    // Props are built with the model code, so a change there makes tracks stale too.
    std::vector<std::string> code = modelCode();
    code.insert(code.end(), {"tools/bake/track", "src/records/racing/TrackData.h", "src/records/racing/SceneryData.h"});
    return code;
}

}  // namespace rz::bake
