#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace rz {

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    glm::u8vec4 color{255};
    std::uint8_t joint = 0;
    /// Each of these three runs from 0 to 255.
    std::uint8_t glow = 0;   ///< takes no shade
    std::uint8_t gloss = 0;  ///< shows a highlight
    std::uint8_t soft = 0;   ///< for a blur: its height over its width. It fades toward its rim

    bool translucent() const { return color.a < 255 || soft; }
    void paint(Color paint) { color = glm::round(Vec4(paint.r, paint.g, paint.b, paint.a) * 255.f); }
};

/// Triangles that are seen from the side that cross(b - a, c - a) points to. An outline is part of the mesh: a
/// slightly larger shell, inside out and in the colour of ink, so an outlined figure is still one draw.
struct Mesh {
    /// The triangles that one draw takes.
    struct Section {
        std::string texture;  ///< a picture that repeats and multiplies the vertex colours, or empty
        bool translucent = false;
        std::vector<std::uint32_t> indices;
        RZ_FIELDS(texture, translucent, indices)
    };

    std::vector<Vertex> vertices;
    std::vector<Section> sections;  ///< the translucent ones last
    RZ_FIELDS(vertices, sections)

    /// Made when first asked for, which moves the other sections.
    Section& section(const std::string& texture = "", bool translucent = false);
    /// Adds a placed copy of `other` that follows no joint.
    void append(const Mesh& other, const Mat4& place = Mat4(1));
};

}  // namespace rz
