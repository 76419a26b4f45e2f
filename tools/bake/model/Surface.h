#pragma once

#include "bake/model/Shapes.h"
#include "engine/render/Mesh.h"

namespace rz::bake {

/// Triangles that share their corners, so that it is known which meet where.
struct Surface {
    using Face = std::array<std::uint32_t, 3>;

    std::vector<Vec3> points;
    std::vector<Face> faces;

    /// Joins corners that lie together, and drops the triangles which that flattens.
    explicit Surface(const std::vector<Triangle>& triangles);

    void transform(const Mat4& matrix);
    void turnInsideOut();
    /// At each point, the mean of all faces around it.
    std::vector<Vec3> normals() const;

    /// Adds all faces but those `leftOut` to a mesh, with an edge wherever they meet at more than `creaseAngle`.
    /// `vertices` gives each point's vertex but for its position; one that has a normal keeps it.
    void addTo(Mesh& mesh, const std::vector<Vertex>& vertices, float creaseAngle,
               const std::vector<bool>& leftOut) const;

private:
    /// As long as twice the face's area.
    Vec3 normalOf(const Face& face) const;
};

/// Surfaces seen along -z, for wrapping faces and patterns onto them.
class Relief {
public:
    void add(const Surface& surface);

    struct Spot {
        Vec3 position, normal;
    };
    /// The frontmost spot at that x and y, on the curve that the facets stand for; past the edge, a spot near it.
    Spot at(Vec2 place) const;

private:
    std::vector<std::array<Spot, 3>> facets_;
};

}  // namespace rz::bake
