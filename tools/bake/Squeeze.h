#pragma once

#include "engine/content/Pack.h"

namespace rz::bake {

/// Turns the larger pictures from PNG into WebP, a fifth of the size. It is the last step before packing, so that
/// bakers which build on each other's pictures get them without loss. Results are kept in `cache`.
void squeezePictures(std::vector<Pack::Entry>& entries, const Path& cache);

}  // namespace rz::bake
