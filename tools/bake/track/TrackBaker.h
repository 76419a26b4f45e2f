#pragma once

#include "bake/Job.h"

namespace rz::bake {

/// Turns a `Layout` into the track's race data, its scenery and the picture NAME/course.
void bakeTrack(Job& job);

/// The project's files whose change makes a baked track stale.
std::vector<std::string> trackCode();

}  // namespace rz::bake
