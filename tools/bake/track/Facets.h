#pragma once

#include <array>

#include "engine/render/Mesh.h"

// Flat triangles in colours of their own, which the toon rule leaves unshaded.
namespace rz::bake {

struct Spot {
    Vec3 position;
    Color color;
    Vec2 uv;
};

void addFacet(Mesh& mesh, const std::array<Spot, 3>& corners);
/// Seen from the front, the corners are: lower left, lower right, upper left, upper right.
void addQuad(Mesh& mesh, const std::array<Spot, 4>& corners, const std::string& texture = "");
void addQuad(Mesh& mesh, const std::array<Vec3, 4>& corners, Color color);

inline Color dimmed(Color color, float brightness) { return color * Color{brightness, brightness, brightness}; }

}  // namespace rz::bake
