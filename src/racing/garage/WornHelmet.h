#pragma once

#include <string>

namespace rz::racing {

/// The helmet that the child last tried on in the helmet choice, by its name there ("DinoRex"), which the player's
/// driver wears. Empty until the child has tried one on; the driver then wears the car's own.
std::string wornHelmet();
void keepWornHelmet(const std::string& name);

}  // namespace rz::racing
