/*
 * Builds a model's mesh and rig by walking through its parts in the order written. Each part
 * passes down a frame, which says where it is and on which joint, and a finish, which holds the
 * inherited look; both go by value, so siblings don't affect each other. Shapes are made and
 * painted in their own space, then moved into the model's and kept as pieces. Joints and surfaces
 * are recorded on the way, so a part can refer only to earlier ones. Pieces enter the mesh after
 * the walk, when all solids that may bury their faces are known.
 */
#include "bake/model/MeshBuilder.h"

#include "bake/model/Solid.h"

namespace rz::bake {
namespace {

constexpr float smoothCrease = 65, facetedCrease = 1;

/// Where a part is built.
struct Frame {
    Mat4 toModel{1};
    int joint = 0;
    std::string side;  ///< "R" or "L" within a mirrored part
};

/// A finished shape or outline, in the model's space.
struct Piece {
    Surface surface;
    // One for each point of the surface, in the same order.
    std::vector<Vertex> vertices;
    float creaseAngle = smoothCrease;
};

// The shapes to wrap onto, held in the space of the part that has `onto`, and the way from there
// to the model. All parts within share it.
struct Wrap {
    Mat4 toModel;
    Relief relief;
};

/// What a part takes over from those around it.
struct Finish {
    std::map<std::string, std::string> palette{{"ink", "#4a2260"}};
    std::vector<std::string> colors{"#ffffff"};
    float outline = 0, glow = 0, gloss = 0, tolerance = 0.01f;
    std::shared_ptr<const Wrap> wrap;

    // What the part leaves out stays as inherited. Palette entries are added one by one, but a new
    // `color` replaces the whole gradient.
    void take(const Part& part) {
        for (const auto& [name, value] : part.colors)
            if (!value.empty()) palette[name] = value;
        if (!part.color.empty()) colors = part.color;
        outline = part.outline.value_or(outline);
        glow = part.glow.value_or(glow);
        gloss = part.gloss.value_or(gloss);
        tolerance = part.tolerance.value_or(tolerance);
        if (tolerance <= 0) fail("the tolerance must be above 0");
    }

    // Follows names through the palette, as from "skin" to "pink" to "#ff99aa". The number of
    // steps is bounded by the palette's size, so names that lead in a circle end in the failure
    // below.
    Color named(std::string name) const {
        for (std::size_t steps = 0; steps < palette.size() && palette.contains(name); ++steps) name = palette.at(name);
        const auto color = Color::parse(name);
        if (!color) fail("\"{}\" is no colour", name);
        return *color;
    }

    // Takes a fraction from 0 to 1. With three colours, 0.75 gives place 1.5, halfway between the
    // second and the third. At 1 both indices are the last colour, so nothing past the end is
    // read.
    Color gradientAt(float fraction) const {
        const float place = fraction * float(colors.size() - 1);
        return mix(named(colors[std::size_t(place)]), named(colors[std::size_t(std::ceil(place))]), glm::fract(place));
    }
};

std::uint8_t toByte(float fraction) { return std::uint8_t(std::lround(clamp01(fraction) * 255)); }

// Works in the part's own space, so a gradient turns along with its part. The length of `along`
// doesn't matter, because heights are divided by their span; a shape without any span gets the
// first colour.
std::vector<Vertex> paint(const Surface& surface, const Part& part, const Finish& finish, int joint) {
    const auto height = [&](Vec3 point) { return glm::dot(point, part.along); };
    const auto [lowest, highest] = std::ranges::minmax(surface.points, {}, height);
    const float span = height(highest) - height(lowest);
    // For a blur, `soft` holds height over width: radii of 2 and 1 give 0.5, stored as 128. Other
    // shapes get 0.
    const Vec3 radii = part.ball.value_or(1);
    std::vector<Vertex> vertices;
    for (const Vec3& point : surface.points) {
        Vertex& vertex = vertices.emplace_back(Vertex{.joint = std::uint8_t(joint),
                                                      .glow = toByte(part.soft ? 1 : finish.glow),
                                                      .gloss = toByte(finish.gloss),
                                                      .soft = toByte(part.soft ? radii.y / radii.x : 0)});
        vertex.paint(finish.gradientAt(span > 0 ? clamp01((height(point) - height(lowest)) / span) : 0));
        // A flattened ball must still fade toward its rim, so it keeps the normals of a round one.
        if (part.soft) vertex.normal = normalizedOrZero(point / radii);
    }
    return vertices;
}

// Goes into the wrap's space, moves each point onto the relief and back out to its old z along the
// normal there, then returns to the model. A point at z 0.2 with a lift of 0.01 ends up 0.21 above
// the relief.
void wrapOnto(const Wrap& wrap, Surface& surface, std::vector<Vertex>& vertices, bool flat, float lift) {
    surface.transform(glm::inverse(wrap.toModel));
    // Normals need the inverse transpose; under an uneven scale the plain matrix would tilt them
    // off the surface.
    const glm::mat3 normalToModel = glm::transpose(glm::inverse(glm::mat3(wrap.toModel)));
    for (std::size_t i = 0; i < surface.points.size(); ++i) {
        Vec3& point = surface.points[i];
        const auto [position, normal] = wrap.relief.at(point);
        point = position + normal * (point.z + lift);
        // A flat shape takes the normal of what it lies on, so that it is shaded like it.
        if (flat) vertices[i].normal = normalizedOrZero(normalToModel * normal);
    }
    surface.transform(wrap.toModel);
}

bool isSpeck(const Surface& surface, float size) {
    return std::ranges::all_of(surface.points,
                               [&](Vec3 point) { return glm::distance(point, surface.points.front()) < size; });
}

class MeshBuilder {
public:
    explicit MeshBuilder(float fineness) : fineness_(fineness) {}

    // Can be used once per builder, since the model is moved out at the end.
    ModelData build(const Json& description) {
        add("", description, {}, {});
        // Outlines come last, where most of their pixels are already hidden.
        for (const auto* pieces : {&pieces_, &outlines_})
            for (const Piece& piece : *pieces)
                piece.surface.addTo(model_.mesh, piece.vertices, piece.creaseAngle, buriedFaces(piece));
        // Only the whole file's tolerance counts here, not one that a part sets for itself.
        model_.tolerance = strictly<Part>(description).tolerance.value_or(Finish().tolerance) / fineness_;
        return std::move(model_);
    }

private:
    bool coarse() const { return fineness_ < 1; }

    void add(const std::string& name, const Json& description, const Frame& around, Finish finish) {
        if (description.isNull()) return;
        const auto part = strictly<Part>(description);
        // `copies` is emptied before the changes go in, or each copy would make copies of itself
        // without end.
        for (const Json& changes : part.copies)
            add(name, merged(merged(description, Json::object({{"copies", {}}})), changes), around, finish);
        if (!part.copies.empty()) return;

        finish.take(part);
        const Mat4 own = compose(part.at, fromEuler(part.turn), part.scale);
        const Mat4 step = compose(part.repeat.move, fromEuler(part.repeat.turn), part.repeat.scale);
        // The part's own place applies first and the steps after it: with `at` x = 1 and a
        // repeated move of x = 2, three copies stand at 1, 3 and 5.
        for (Frame frame : framesOf(part, around))
            for (int copy = 0; copy < part.repeat.count; ++copy, frame.toModel *= step)
                place(name, part, {frame.toModel * own, frame.joint, frame.side}, finish);
    }

    // Gives one frame, or two for a mirrored pair. When `on` names a pair, both joints' frames are
    // taken with their sides, so names within get "R" and "L" again.
    std::vector<Frame> framesOf(const Part& part, const Frame& around) const {
        if (!part.on.empty() && !joints_.contains(part.on)) {
            if (!joints_.contains(part.on + "R")) fail("no joint \"{}\" comes before this part", part.on);
            return {joints_.at(part.on + "R"), joints_.at(part.on + "L")};
        }
        const Frame& frame = part.on.empty() ? around : joints_.at(part.on);
        if (!part.mirror) return {{frame.toModel, frame.joint, around.side}};
        return {{frame.toModel, frame.joint, "R"}, {frame.toModel * compose({}, {}, {-1, 1, 1}), frame.joint, "L"}};
    }

    // The order matters. The joint comes first because it changes the frame for the shape and all
    // within, the wrap next so that it applies to the shape too, and the shape before the inner
    // parts so that they can be wrapped onto it.
    void place(const std::string& name, const Part& part, Frame frame, Finish finish) {
        if (part.joint) addJoint(name + frame.side, frame);
        if (!part.onto.empty()) finish.wrap = wrapFor(part.onto, frame);
        addShape(name, part, frame, finish);

        const auto addWithin = [&](const std::string& key, const Json& within) {
            try {
                add(key, within, frame, finish);
            } catch (const std::exception&) {
                detail::rethrowAt(key);
            }
        };
        // Parts in a list are named by their index, so the first is "0" in messages and as a
        // joint.
        if (part.parts.isObject())
            for (const auto& [key, within] : part.parts.members()) addWithin(key, within);
        else if (!part.parts.isNull())
            for (int index = 0; const Json& within : part.parts.items()) addWithin(std::to_string(index++), within);
    }

    // Changes the caller's frame: its old joint becomes the parent, and whatever is placed
    // afterwards hangs on the new one.
    void addJoint(const std::string& name, Frame& frame) {
        auto& joints = model_.rig.joints;
        if (joints_.contains(name)) fail("there are two joints \"{}\"", name);
        // Vertices keep their joint in one byte, so this limit must not go above 256.
        if (joints.size() == Rig::mostJoints) fail("a model has at most {} joints", Rig::mostJoints);
        joints.push_back({name, frame.joint, Vec3(frame.toModel[3])});
        frame.joint = int(joints.size()) - 1;
        joints_[name] = frame;
    }

    // Within a mirrored part the same side is tried first: on the left, "cheek" means "cheekL" if
    // there is one, else "cheek". Surfaces are kept in the model's space and so must be brought
    // back into this frame.
    std::shared_ptr<const Wrap> wrapFor(const Names& targets, const Frame& frame) const {
        auto wrap = std::make_shared<Wrap>(Wrap{frame.toModel});
        for (const std::string& target : targets) {
            auto found = surfaces_.find(target + frame.side);
            if (found == surfaces_.end()) found = surfaces_.find(target);
            if (found == surfaces_.end()) fail("no shape \"{}\" comes before this part", target);
            Surface surface = found->second;
            surface.transform(glm::inverse(frame.toModel));
            wrap->relief.add(surface);
        }
        return wrap;
    }

    void addShape(const std::string& name, const Part& part, const Frame& frame, const Finish& finish) {
        const Mat4& toModel = frame.toModel;
        // The longest axis, so that the tolerance holds after scaling: at scale 2, a tolerance of
        // 0.01 in the model means 0.005 in the part's own space.
        const float scale = std::max({glm::length(toModel[0]), glm::length(toModel[1]), glm::length(toModel[2])});
        const float tolerance = finish.tolerance / fineness_;
        std::vector<Triangle> triangles = shapeOf(part, tolerance / scale);
        // Edges this short sag by less than the tolerance on anything as gently curved as a head.
        if (finish.wrap && part.flat()) triangles = refined(std::move(triangles), 1.4f * std::sqrt(tolerance) / scale);
        Surface surface(triangles);
        // A part that only holds others has no shape and leaves nothing behind.
        if (surface.faces.empty()) return;

        std::vector<Vertex> vertices = paint(surface, part, finish, frame.joint);
        surface.transform(toModel);
        if (coarse() && isSpeck(surface, 2 * tolerance)) return;
        // The lift keeps a wrapped shape from sinking into the facets below it. A finer mesh needs
        // less, but never gets under half the normal tolerance: at fineness 4, 0.01 gives 0.005
        // and not 0.0025.
        if (finish.wrap)
            wrapOnto(*finish.wrap, surface, vertices, part.flat(), std::max(tolerance, finish.tolerance / 2));
        // Only the far side of a blur is drawn, so that it lies behind whatever stands in it.
        if (part.soft) surface.turnInsideOut();
        // Translucent shapes are left out, because what lies within them can be seen.
        if (fineness_ <= 1 && std::ranges::none_of(vertices, &Vertex::translucent))
            solids_[frame.joint].emplace_back(surface);
        pieces_.push_back({surface, std::move(vertices), part.faceted ? facetedCrease : smoothCrease});
        if (finish.outline > 0 && !coarse() && !part.flat() && !part.soft) addOutline(surface, finish, frame.joint);
        // Comes last, since it moves the surface away. Under a repeated name the latest shape
        // replaces the earlier, so `onto` finds the last copy.
        surfaces_.insert_or_assign(name + frame.side, std::move(surface));
    }

    // Takes its own copy of the surface and pushes each point out by the outline's width. Turned
    // inside out, the shell shows only its far side, which appears as a rim around the shape.
    void addOutline(Surface shell, const Finish& finish, int joint) {
        const std::vector<Vec3> normals = shell.normals();
        for (std::size_t i = 0; i < normals.size(); ++i) shell.points[i] += normals[i] * finish.outline;
        shell.turnInsideOut();
        Vertex ink{.normal = axis::up, .joint = std::uint8_t(joint), .glow = 255};
        ink.paint(finish.named("ink"));
        outlines_.push_back({shell, std::vector(shell.points.size(), ink)});
    }

    /// The faces that lie within another shape of the same joint, where no pose can bring them to light.
    std::vector<bool> buriedFaces(const Piece& piece) {
        const auto& [points, faces] = piece.surface;
        std::vector<bool> buried(faces.size());
        // All vertices of a piece share one joint, so the first can stand for them. An opaque
        // piece meets its own solid here too, and keeps its faces only as long as contains() does
        // not count points on the surface as inside.
        for (const Solid& solid : solids_[piece.vertices.front().joint]) {
            std::vector<bool> inside;
            // Tested once per point, because neighbouring faces share their corners.
            for (const Vec3& point : points) inside.push_back(solid.contains(point));
            for (std::size_t i = 0; i < faces.size(); ++i) {
                // Three corners can lie inside a hollowed solid while the face between them
                // crosses open space, so its centre is tested as well.
                const auto [a, b, c] = faces[i];
                if (inside[a] && inside[b] && inside[c] && solid.contains((points[a] + points[b] + points[c]) / 3.f))
                    buried[i] = true;
            }
        }
        return buried;
    }

    float fineness_;
    ModelData model_;
    std::vector<Piece> pieces_, outlines_;
    /// By joint. Not for a close-up, where the search costs more than the triangles do.
    std::map<int, std::vector<Solid>> solids_;
    // By full name with its side; each frame includes the joint's own place and turn, which is
    // where a part with `on` starts.
    std::map<std::string, Frame> joints_;
    std::map<std::string, Surface> surfaces_;
};

}  // namespace

ModelData buildMesh(const Json& description, float fineness) { return MeshBuilder(fineness).build(description); }

}  // namespace rz::bake
