#pragma once

#include "engine/scene/Node.h"

namespace rz::scan {

/// Light and sparks around a figure on its card, bursting each time they are shown. They begin hidden, and are meant
/// to stand unturned in the world.
Node& addScanEffect(Node& parent);

/// Moves the effect onto a stand and shows it.
void showScanEffect(Node& effect, Node& stand);

}  // namespace rz::scan
