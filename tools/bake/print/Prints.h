#pragma once

#include "engine/content/Pack.h"

namespace rz::bake {

/// Takes the printable cards out of `entries`. Unless `folder` has the same already, it gets each as a PNG, and all of
/// them on A4 sheets as cards.pdf.
void writePrints(const Path& folder, std::vector<Pack::Entry>& entries);

}  // namespace rz::bake
