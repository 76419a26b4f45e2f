#pragma once

#include "bake/Job.h"

namespace rz::bake {

/// Turns a `Layout` into the track's race data.
void bakeTrack(Job& job);

}  // namespace rz::bake
