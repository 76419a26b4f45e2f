#include "bake/track/TrackBaker.h"

#include "bake/track/RaceData.h"

namespace rz::bake {

void bakeTrack(Job& job) {
    const Course course(job.readAs<Layout>(job.source));
    checkCourse(course);
    job.emit(job.name + std::string(racing::TrackData::ending), toBinary(raceDataOf(course)));
}

}  // namespace rz::bake
