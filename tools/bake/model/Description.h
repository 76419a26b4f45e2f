#pragma once

#include "bake/Job.h"

// What a .model.json file can say. docs/models.md explains it with examples.
namespace rz::bake {

/// Three numbers, or one that stands for all three.
struct Triple : Vec3 {
    Triple(float all = 0) : Vec3(all) {}
    void readJson(const Json& json);
};

/// A list of texts, or a single one.
struct Names : std::vector<std::string> {
    void readJson(const Json& json);
};

/// A piece of a model: at most one shape, and any number of parts within it. The whole file is a part too.
struct Part {
    // --- The shape, around the part's origin

    std::optional<Triple> ball;    ///< radii; `boxy` from 0 to 1 fills out its corners
    std::optional<Triple> box;     ///< width, height, depth; edges of radius `round`
    std::optional<Vec2> cylinder;  ///< radius, height along y; edges of radius `round`
    std::optional<Vec2> torus;     ///< radius of the ring around y, radius of its tube
    std::vector<Vec4> tube;        ///< x, y, z and radius along a curve with round ends; two points make a capsule
    std::vector<Vec2> lathe;       ///< radius and y of a profile that is turned around y
    std::vector<Vec2> slab;        ///< an outline in x and y, `depth` thick; a rim of radius `round` is added around it
    std::optional<Vec2> disc;      ///< flat, facing +z: radii
    std::vector<Vec2> patch;       ///< flat, facing +z: an outline
    std::vector<Vec3> stroke;      ///< flat, facing +z: x, y and half the width along a curve

    float round = 0, depth = 0, boxy = 0;
    bool smooth = false;  ///< a lathe, slab or patch curves through its points; a point given twice stays a corner
    bool faceted = false;
    int sides = 0;        ///< around a round shape; by default as many as its size needs
    Vec2 taper{1};        ///< x and z scale of the top
    Vec2 ripple;          ///< number and relative depth of folds around y
    Vec3 along{0, 1, 0};  ///< the way that several colours run

    // --- The place

    std::string on;  ///< start from this joint (from both of a mirrored pair) in place of the enclosing part
    Vec3 at, turn;
    Triple scale{1};
    bool mirror = false;  ///< also at -x; joints within get the endings "R" (as written) and "L"
    bool joint = false;   ///< becomes a joint named by its key, which carries all within it
    Names onto;           ///< wraps all within onto these earlier parts, along its own -z; z becomes height above them

    /// Each further copy is moved, turned and scaled once more about the enclosing part's origin.
    struct Repeat {
        int count = 1;
        Vec3 move, turn;
        Triple scale{1};
        RZ_FIELDS(count, move, turn, scale)
    } repeat;
    std::vector<Json> copies;  ///< the part is built once for each of these, changed by it
    Json parts;                ///< a list, or an object so that each can be named and overridden

    // --- The finish, which parts within inherit

    std::map<std::string, std::string> colors;  ///< the palette: a name for "#rrggbb", "#rrggbbaa" or another name
    Names color;                                ///< several make a gradient
    std::optional<float> outline;               ///< width in the model's units, in the palette's "ink"
    std::optional<float> glow, gloss;           ///< 0 to 1
    std::optional<float> tolerance;             ///< how far a facet may lie from the true curve
    bool soft = false;                          ///< a blur of light or shadow; not inherited

    // --- Read from the whole file only

    bool closeUp = false;  ///< also bake a finer mesh
    bool distant = false;  ///< also bake a coarse one
    Json clips, animator, portraits;

    RZ_FIELDS(ball, box, cylinder, torus, tube, lathe, slab, disc, patch, stroke, round, depth, boxy, smooth, faceted,
              sides, taper, ripple, along, on, at, turn, scale, mirror, joint, onto, repeat, copies, parts, colors,
              color, outline, glow, gloss, tolerance, soft, closeUp, distant, clips, animator, portraits)

    bool flat() const { return disc || !patch.empty() || !stroke.empty(); }
};

template <class T>
T strictly(const Json& json) {
    return fromJson<T>(json, UnknownKeys::Refuse);
}

/// `base` changed by `changes`: objects merge key by key, null removes a key, anything else replaces it.
Json merged(const Json& base, const Json& changes);

/// Replaces each object that has a "use" by the named descriptions, changed by the object's other keys. A name is a
/// model's ("castle/cast/parts/pet"), or one part of it ("castle/cast/parts/shapes#star").
Json withUsesResolved(Job& job, const Json& description);

}  // namespace rz::bake
