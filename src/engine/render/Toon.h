#pragma once

#include "engine/core/Math.h"

/// The toon rule, shared by the shader and by the bake's portraits so that a figure looks the same in both.
namespace rz::toon {

/// The way light travels, seen by a camera that looks along +z. It comes from the front enough to keep faces clear.
inline constexpr Vec3 lightDirection{0.36f, -0.56f, 0.75f};
/// What a colour is multiplied by in the shade: cool, never grey.
inline constexpr Vec3 shade{0.84f, 0.77f, 0.90f};
/// Light ends where the cosine to the light falls below `shadeBelow`, over a band of 1 / `shadeSharpness`.
inline constexpr float shadeBelow = 0.12f, shadeSharpness = 9;
/// The same for the highlight, with the cosine to the half-way vector.
inline constexpr float highlightAbove = 0.955f, highlightSharpness = 70;

}  // namespace rz::toon
