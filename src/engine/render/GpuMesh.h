#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace rz {

/// How one model is coloured beyond its own paint.
struct MeshStyle {
    /// Multiplies every colour; its alpha fades the model out.
    Color tint = white;
    /// Lies over the model as strongly as its alpha: white for a hit, grey for something locked.
    Color flash = transparent;
    bool fogged = true;
    /// Works out light and fog for each vertex, not each pixel: much cheaper, for land and sky and what is far off.
    bool plain = false;
};

/// A mesh on the graphics card, and the toon shader that draws it.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    GpuMesh(const GpuMesh&) = delete;
    ~GpuMesh();

    /// `joints` take each joint's vertices into the world; a mesh without a rig has just one.
    void draw(const View& view, std::span<const Mat4> joints, const MeshStyle& style) const;

private:
    struct Section {
        PictureRef texture;
        bool translucent;
        std::size_t first, count;

        void draw(bool fading) const;
    };

    unsigned layout_ = 0, vertices_ = 0, indices_ = 0;
    std::vector<Section> sections_;
};

}  // namespace rz
