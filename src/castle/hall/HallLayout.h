#pragma once

#include "engine/core/Math.h"

// The hall is a strip of six areas along x, seen straight on.
namespace rz::castle::hall {

inline constexpr int areaCount = 6;
inline constexpr float areaWidth = 23.3f;
/// The height at which pets walk.
inline constexpr float petFloor = -3;

/// An area's picture is a backdrop, so a unit of it is a unit of the interface.
inline constexpr Vec2 pictureSize{1600, 960};
inline constexpr float pixelsPerUnit = pictureSize.x / areaWidth;
/// A point of an area's picture, counted from its top left, as a place within the area.
inline Vec3 fromPicture(Vec2 point) { return {(point - pictureSize / 2.f) * Vec2(1, -1) / pixelsPerUnit, 0}; }

/// Figures are solid, so bars and effects stand this far in front of them all.
inline constexpr float inFront = -30;

namespace order {
inline constexpr int backdrop = -3, ornament = -2, furniture = -1, effect = 1, sign = 2;
}
namespace layer {
inline constexpr int tappable = 8, sorcerer = 9;
}
namespace tag {
inline constexpr const char *door = "ChangeScene", *sorcerer = "Sorcerer", *pet = "PrincessPet", *petIcon = "IconEmo";
inline constexpr const char *bound = "BatasArea", *table = "TempatTanam";
}  // namespace tag

}  // namespace rz::castle::hall
