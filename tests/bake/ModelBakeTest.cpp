/*
 * Bakes small models from JSON text and measures the result. built makes the mesh first and then
 * adds the clips to the same model. The tests look at volumes, triangle counts, vertex positions,
 * skinned points, error messages and the pixels of a portrait.
 */
#include <gmock/gmock.h>

#include "bake/model/Animations.h"
#include "bake/model/MeshBuilder.h"
#include "bake/model/Portrait.h"
#include "engine/render/Image.h"

namespace rz::bake {
namespace {

ModelData built(const std::string& text) {
    const Json json = Json::parse(text);
    ModelData model = buildMesh(json);
    addAnimations(model, strictly<Part>(json));
    return model;
}

/// Right only for a closed surface that faces outward.
float volumeOf(const Mesh& mesh) {
    // Sums the signed tetrahedra between the origin and each triangle. Those facing away from the
    // origin add and the others subtract, so the shape may lie anywhere, and one turned inside out
    // gives a negative volume.
    float volume = 0;
    const auto& indices = mesh.sections.at(0).indices;
    const auto corner = [&](std::size_t i) { return mesh.vertices[indices[i]].position; };
    for (std::size_t i = 0; i < indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

std::size_t triangleCount(const Mesh& mesh) {
    std::size_t count = 0;
    for (const Mesh::Section& section : mesh.sections) count += section.indices.size() / 3;
    return count;
}

TEST(ModelBake, EveryShapeIsClosedAndFacesOutwardAlsoWhenMirrored) {
    // Volumes by formula: the rounded box of side 2 ends up as a ball of radius 1, the tube is a
    // cylinder of length 3 with a half ball at both ends, and the slab is an L of area 3, 2 deep.
    const std::pair<const char*, float> shapes[] = {
        {R"("ball": [1, 2, 0.5])", 4 * pi / 3},
        {R"("box": [1, 2, 3])", 6},
        {R"("box": 2, "round": 5)", 4 * pi / 3},
        {R"("cylinder": [1, 2])", 2 * pi},
        {R"("torus": [2, 0.5])", pi * pi},
        {R"("tube": [[0, 0, 0, 1], [3, 0, 0, 1]])", 3 * pi + 4 * pi / 3},
        {R"("lathe": [[0, 3], [1, 0], [0, 0]])", pi},
        {R"("slab": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6},
    };
    for (const auto& [shape, volume] : shapes) {
        const auto model = built(fmt::format(R"({{{}, "at": [5, 1, 2], "mirror": true, "tolerance": 0.001}})", shape));
        // Twice the volume, for the shape and its mirror image. A copy whose triangles were not
        // turned round would count as negative and bring the sum near 0.
        EXPECT_NEAR(volumeOf(model.mesh), 2 * volume, 0.03f * volume) << shape;
    }
}

TEST(ModelBake, BuriedShapesAreLeftOutUnlessTheyCanBeSeen) {
    const auto trianglesWith = [](const char* outer, const char* inner) {
        return triangleCount(
            built(fmt::format(R"({{"parts": {{"outer": {{{}}}, "inner": {{"box": 1, {}}}}}}})", outer, inner)).mesh);
    };
    // A box has 12 triangles, so 24 means that the inner one was kept: as a joint, behind a
    // see-through colour, or inside a lathe whose profile never reaches the axis and so leaves it
    // open (6 sides of 2 triangles).
    EXPECT_EQ(trianglesWith(R"("box": 3)", R"("joint": false)"), 12u);
    EXPECT_EQ(trianglesWith(R"("box": 3)", R"("joint": true)"), 24u);
    EXPECT_EQ(trianglesWith(R"("box": 3, "color": "#ffffff80")", R"("joint": false)"), 24u);
    EXPECT_EQ(trianglesWith(R"("lathe": [[3, -3], [3, 3]], "sides": 6)", R"("joint": false)"), 24u);
}

TEST(ModelBake, AWrappedPatternLiesJustAboveItsSurface) {
    const auto model = built(R"({"parts": {
        "head": {"ball": 1},
        "spot": {"onto": "head", "turn": [0, 90, 0], "disc": [0.5, 0.5], "color": "#ff0000"}}})");
    int checked = 0;
    for (const Vertex& vertex : model.mesh.vertices) {
        if (vertex.color.g != 0) continue;
        ++checked;
        // The quarter turn brings the spot to +x, where its rim, 0.5 from the axis, lies at about
        // 0.87.
        EXPECT_GT(vertex.position.x, 0.8f);
        EXPECT_NEAR(glm::length(vertex.position), 1.01f, 0.005f);
    }
    EXPECT_GT(checked, 0);
}

TEST(ModelBake, AMirroredPairMovesAsMirrorImages) {
    const auto model = built(R"({
        "parts": {"arm": {"joint": true, "mirror": true, "at": [1, 0, 0]}},
        "clips": {"lift": {"joints": {"arm": {"turn": [[0, 0, 90]]}}}}})");
    const auto skin = model.rig.skin(model.clips[0].poseAt(0, model.rig));
    // The point lies 1 beyond the joint at x = 1, so a quarter turn about z lifts it to (1, 1, 0);
    // the left arm has to turn the other way.
    EXPECT_LT(glm::distance(transformPoint(skin[jointNamed(model.rig, "armR")], {2, 0, 0}), {1, 1, 0}), 1e-4f);
    EXPECT_LT(glm::distance(transformPoint(skin[jointNamed(model.rig, "armL")], {-2, 0, 0}), {-1, 1, 0}), 1e-4f);
}

TEST(ModelBake, MistakesAreRefusedWithTheirPlace) {
    // Colours that name each other must end in an error, not in an endless search.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"parts": {"ear": {"bal": 1}}})", "ear.*unknown key \"bal\""},
        {R"({"parts": {"ear": {"ball": 1, "color": "fur"}}})", "ear.*\"fur\" is no colour"},
        {R"({"ball": 1, "color": "a", "colors": {"a": "b", "b": "a"}})", "is no colour"},
        {R"({"parts": {"ear": {"on": "head"}}})", "ear.*no joint \"head\""},
        {R"({"parts": {"eye": {"onto": "skull"}}})", "eye.*no shape \"skull\""},
        {R"({"clips": {"walk": {"joints": {"leg": {}}}}})", "walk.*no joint \"leg\""},
        {R"({"clips": {"hop": {"then": "idle"}}})", "no clip \"idle\""},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { built(mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex(mistake.second)));
}

TEST(ModelBake, APortraitShowsTheFrontWithinAnOutline) {
    const auto model = built(R"({"outline": 0.2, "glow": 1, "colors": {"ink": "#000000"}, "parts": [
        {"ball": 1, "color": "#ff0000"}, {"ball": 0.3, "at": [0, 0, 1], "color": "#00ff00", "outline": 0}]})");
    const Image image = *Image::decode(drawPortrait(model, {.size{100}, .density = 1, .pitch = 0, .margin = 0}).png);
    const auto colorAt = [&](int x, int y) { return std::bit_cast<std::array<std::uint8_t, 4>>(image.at(x, y)); };
    // With its outline the ball is 2.4 wide, so a unit takes about 42 pixels. From the centre, x =
    // 20 is 0.72 away and on the red ball, x = 4 is 1.1 away and in the outline, and the corner
    // lies outside.
    EXPECT_THAT(colorAt(50, 50), testing::ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(colorAt(20, 50), testing::ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(colorAt(4, 50), testing::ElementsAre(0, 0, 0, 255));
    EXPECT_EQ(image.at(2, 2).a, 0);
}

}  // namespace
}  // namespace rz::bake
