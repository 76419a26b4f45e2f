#pragma once

#include "bake/track/Course.h"

namespace rz::bake {

/// The colliders, waypoints and zones of a course.
TrackData raceDataOf(const Course& course);

}  // namespace rz::bake
