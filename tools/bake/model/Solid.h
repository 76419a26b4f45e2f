#pragma once

#include "bake/model/Surface.h"

namespace rz::bake {

/// The space that a surface encloses, for leaving out the triangles buried in it.
class Solid {
public:
    /// A surface with a hole encloses nothing.
    explicit Solid(const Surface& surface);

    bool contains(Vec3 point) const;

private:
    std::vector<Triangle> triangles_;
    Vec3 low_{INFINITY}, high_{-INFINITY};
};

}  // namespace rz::bake
