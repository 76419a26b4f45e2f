#include <cstring>

#include "bake/model/MeshBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

/// An unshaded red ball in a black outline, with a green one on a joint at its right, on white.
class ModelDrawing : public EngineTest {
protected:
    ModelDrawing() {
        camera.orthoSize = 4;
        camera.background = white;
        camera.node().localPosition.z = -10;
    }

    void expectAt(float x, Color expected) {
        const Image image = graphics().grabScreen();
        const Image::Pixel pixel = image.at(int(camera.toScreen({x, 0, 0}).x), image.size.y / 2);
        const Vec3 seen = Vec3(pixel.r, pixel.g, pixel.b) / 255.f;
        EXPECT_LT(glm::distance(seen, Vec3(expected.r, expected.g, expected.b)), 0.03f) << "at x = " << x;
    }

    Camera& camera = scene().make<Camera>("Camera");
    ModelRenderer& model = scene().make<ModelRenderer>("Model", ModelRef(bake::buildMesh(Json::parse(R"({
        "glow": 1, "outline": 0.4, "colors": {"ink": "#000000"}, "ball": 1, "color": "#ff0000",
        "parts": {"hand": {"joint": true, "at": [3, 0, 0], "ball": 0.5, "color": "#00ff00"}}})"))));
};

TEST_F(ModelDrawing, PiecesFollowTheirJointsAndAMirroredNodeIsNotInsideOut) {
    expectAt(0, rgb(0xff0000));
    expectAt(1.2f, black);
    expectAt(3, rgb(0x00ff00));

    model.joint("hand").localPosition.x = 4;
    model.node().localScale.x = -1;
    expectAt(0, rgb(0xff0000));
    expectAt(-4, rgb(0x00ff00));

    model.joint("hand").setActive(false);
    expectAt(-4, white);
}

TEST_F(ModelDrawing, FadingShowsTheGroundNotTheOutlineBehindAndFogCoversByDistance) {
    model.style.tint.a = 0.5f;
    expectAt(0, rgb(0xff8080));

    model.style.tint.a = 1;
    camera.fog = {rgb(0x0000ff), 8, 10};
    expectAt(0, rgb(0x800080));
}

// The shutter reads the frame that was drawn for the screen, which must be the smooth picture a grab draws, and only
// at that frame's end: a later grab draws what the scene has become.
TEST_F(ModelDrawing, AKeptFrameIsTheSmoothGrabOfItsOwnFrameOnly) {
    graphics().smoothing = false;
    const auto presented = [] { graphics().present(); };
    const auto sameAs = [](const Image& a, const Image& b) {
        return a.size == b.size && std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * 4) == 0;
    };
    engine.frame(1.f / framesPerSecond, presented);
    const Image drawnForTheGrab = graphics().grabScreen();

    graphics().smoothNextFrame();
    engine.frame(1.f / framesPerSecond, presented);
    model.node().localPosition.x = -2;
    EXPECT_TRUE(sameAs(graphics().grabScreen(), drawnForTheGrab));
    expectAt(-2, rgb(0xff0000));

    graphics().smoothNextFrame();
    engine.frame(1.f / framesPerSecond, presented);
    model.node().localPosition.x = 0;
    engine.frame(1.f / framesPerSecond);
    expectAt(0, rgb(0xff0000));
}

// A photo reads into memory that was made ready for it, so that its frame does not first touch a screenful of fresh
// pages; what it reads is the same, top row first.
TEST_F(ModelDrawing, AGrabIsUprightAndReadsIntoTheMemoryKeptForItsSize) {
    screen().window = {320, 181};
    model.node().localPosition.y = 2;
    const Image fresh = graphics().grabScreen();
    const IVec2 ball(camera.toScreen({0, 2, 0})), below(camera.toScreen({0, -2, 0}));
    EXPECT_EQ(fresh.at(ball.x, fresh.size.y - 1 - ball.y).g, 0);
    EXPECT_EQ(fresh.at(below.x, fresh.size.y - 1 - below.y).g, 255);

    Image kept(fresh.size);
    const Image::Pixel* memory = kept.pixels.data();
    graphics().keepForGrab(std::move(kept));
    const Image intoKept = graphics().grabScreen();
    EXPECT_EQ(intoKept.pixels.data(), memory);
    EXPECT_EQ(std::memcmp(intoKept.pixels.data(), fresh.pixels.data(), fresh.pixels.size() * 4), 0);

    graphics().keepForGrab(Image({320, 180}));
    EXPECT_EQ(graphics().grabScreen().size, fresh.size);
}

// What stands over a figure goes on its head, not on a look that it shows only now and then.
TEST(ModelTop, IsTheHighestPointOfTheFigureLeavingOutItsLooks) {
    const Model figure(bake::buildMesh(Json::parse(R"({"outline": 0, "ball": 1, "parts": {
        "ear": {"joint": true, "at": [0, 1.2, 0], "ball": 0.3},
        "halo:on": {"joint": true, "at": [0, 3, 0], "ball": 0.5},
        "halo:off": {"joint": true, "at": [0, 3, 0]}}})")));
    EXPECT_NEAR(figure.top(), 1.5f, 0.02f);
}

}  // namespace
}  // namespace rz
