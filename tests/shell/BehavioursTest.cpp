/*
 * Plays the ToyBox scene with scripted fingers and checks where cameras, toys and touch effects
 * end up. The fixture loads the scene before each test; play() runs a script to its end, and the
 * test then reads the nodes of the live world. The last two tests follow the pool of touch
 * effects, which is kept when the scene changes.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/ParticleView.h"
#include "shell/behaviours/Lifetime.h"
#include "shell/behaviours/TouchEffectManager.h"
#include "support/PlayTest.h"

namespace rz {
namespace {

class ToyBox : public PlayTest {
protected:
    ToyBox() { play("scene ToyBox"); }
    static Node& node(std::string_view name) { return *Ref(world().find(name)); }
};

TEST_F(ToyBox, EachCameraFollowsTheFingersInItsOwnWay) {
    play("drag 900,560 200,560");
    EXPECT_EQ(node("Geser camera").position().x, 12) << "the limit";
    EXPECT_EQ(prefs().getFloat("CameraPosition"), 12);

    // Ten pixels in one frame, and again in each of the nine frames that the finger then rests.
    play("tap Putar\npress 600,560\nmove 610,560 0\nwait 0.15\nrelease\nwait 1");
    // One moving frame and nine resting ones count 10 pixels each, so 100 pixels turn the camera
    // by 10 degrees. A longer rest before the release would turn it further.
    EXPECT_NEAR(toEuler(node("Putar camera").rotation()).y, 10, 0.01);

    play("tap Cubit\npinch 640,360 120");
    EXPECT_NEAR(node("Cubit camera").position().z, 5, 0.01) << "fingers twice as far apart halve the distance";
}

TEST_F(ToyBox, TheToysMoveWithinTheirBoundsAndTidyUp) {
    play("drag Cloud 640,100\ntap Hadiah");
    EXPECT_NEAR(node("Cloud").localPosition.y, 0.8f, 1e-4);
    EXPECT_TRUE(world().find("Blink") && world().find("Present"));
    EXPECT_EQ(node("Rays").get<Sprite>().order, 4);

    // Blink and Present were seen to exist above, so their absence after this wait shows that they
    // were removed.
    play("wait 30");
    EXPECT_FALSE(world().find("Blink") || world().find("Present"));
    EXPECT_EQ(node("Balloon").localPosition.x, 4.6f);
    EXPECT_LT(glm::length(node("Bubble").localPosition), 2);
}

TEST_F(ToyBox, OnePoolOfFiveTouchEffectsSurvivesTheScene) {
    // The fixture has loaded the scene once already, so this second load would leave two kept
    // nodes if the newcomer did not give way.
    play("scene ToyBox");
    EXPECT_EQ(world().findAll<DontDestroy>().size(), 1);
    // Six taps against a pool of five: the sixth must not add an effect.
    for (int press = 0; press < 6; ++press) play("tap 640,560");
    EXPECT_EQ(world().findAll<ParticleView>().size(), 5);
    play("wait 0.6");
    EXPECT_TRUE(world().findAll<ParticleView>().empty());
}

TEST_F(ToyBox, TheKeptPoolIsTheOnlyOneInTheScenesThatFollow) {
    // Counts by node name, so that other particles in the scene do not enter the result.
    const auto glints = [] {
        return std::ranges::count_if(world().findAll<ParticleView>(),
                                     [](const ParticleView* view) { return view->node().name == "TouchEffect"; });
    };
    play("tap Back\nuntil-scene Register\nwait 1");
    ASSERT_EQ(world().findAll<DontDestroy>().size(), 1);
    const std::vector<TouchEffectManager*> pools = world().findAll<TouchEffectManager>();
    ASSERT_EQ(pools.size(), 1) << "the start scene's own pool went";
    EXPECT_TRUE(pools[0]->node().isWithin(world().kept()));
    play("tap 640,40\nwait 0.1");
    EXPECT_EQ(glints(), 1);
    play("wait 0.6\ntap 640,40\ntap 660,40\nwait 0.1");
    EXPECT_EQ(glints(), 2);
}

}  // namespace
}  // namespace rz
