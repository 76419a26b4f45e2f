#pragma once

#include "bake/Job.h"

namespace rz::bake {

/// A .tune source becomes one looping stereo clip.
void bakeTune(Job& job);

/// An .effects source holds a family of effects by name; each becomes a clip of that name in the source's folder.
void bakeEffects(Job& job);

}  // namespace rz::bake
