/*
 * Checks widgets from the outside: fingers, keys and the wheel are fed as input events in window
 * pixels, frames run, and the tests look at clicks, rectangles and focus. The fixture adds a
 * screen canvas to the scene and counts clicks, so one number shows whether an event reached a
 * button once, twice or not at all. Some tests change the window size, destroy a widget from its
 * own handler, or place a widget in the world and touch it through the camera.
 */
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"
#include "widgets/Popup.h"
#include "widgets/TextField.h"

namespace rz {
namespace {

using Phase = event::Finger::Phase;

class Widgets : public EngineTest {
protected:
    /// Down and up between two frames, as a quick finger does.
    void flick(Vec2 point) {
        // Both events wait in the input before a frame runs, so a click must not depend on a frame
        // that sees the finger down.
        for (const Phase phase : {Phase::Down, Phase::Up}) input().feed(event::Finger{phase, point});
        frames(3);
    }

    // The scene already exists here, because the base class is constructed before this member.
    Canvas& canvas = addScreen(scene(), castleTheme);
    int clicks = 0;
};

TEST_F(Widgets, AnchorsHoldTheirCornersOnEveryScreen) {
    Button& back = addBackButton(canvas, [&] { ++clicks; });
    // The button sits about 64 units from the left and 67 from the top of the canvas. At 2400x720
    // the canvas stays 1600 wide and is centred, so x is 400 + 64 = 464. In portrait the scale is
    // 720 / 1280 = 0.5625 and the canvas covers 405 pixels, so x is about 437 + 36 = 473.
    const struct {
        IVec2 window;
        Orientation orientation;
        Vec2 canvas, backInWindow;
    } cases[]{
        {{1024, 768}, Orientation::Landscape, {1280, 960}, {50, 715}},
        {{1600, 720}, Orientation::Landscape, {1600, 720}, {64, 653}},
        {{2400, 720}, Orientation::Landscape, {1600, 720}, {464, 653}},
        {{1280, 720}, Orientation::Portrait, {720, 1280}, {473, 682}},
    };
    for (const auto& [window, orientation, size, point] : cases) {
        screen().window = window;
        screen().orientation = orientation;
        clicks = 0;
        flick(point);
        EXPECT_EQ(clicks, 1) << window.x;
        EXPECT_NEAR(glm::distance(back.parent()->size(), size), 0, 0.5f);
    }
}

// Window pixels run upward; at 1280x720 they are the canvas's own units.
TEST_F(Widgets, ATallPopUpKeepsItsCrossBelowTheButtonsAlongTheTopOfAShortScreen) {
    Popup& popup = addPopup(canvas, "Tall", "Judul", {900, 600});
    Button& close = popup.addCloseButton();
    popup.show();
    for (const IVec2& window : {IVec2{1280, 720}, IVec2{1024, 768}}) {
        screen().window = window;
        frames(2);
        const Rect cross = close.screenRect(), panel = popup.panel().screenRect();
        // At 1024x768 the canvas is 960 units high, which leaves room for the cross above the
        // panel.
        if (window.y == 720)
            EXPECT_LE(cross.max.y, 720 - 116 + 0.5f);
        else
            EXPECT_GT(cross.max.y, panel.max.y) << "on a taller screen it stands over the corner";
    }
}

TEST_F(Widgets, AButtonMayDestroyItselfAndChangeTheScene) {
    scenes().add({0, "Next", [](Node&) {}});
    const Ref<Button> button = addButton(canvas, centered({}, {200, 80}), {"Go"}, {});
    button->onClick = [&] {
        // The handler clears itself while it runs and still uses its captures below, so whoever
        // calls it must keep it alive until it returns.
        button->onClick = {};
        button->node().destroy();
        scenes().load("Next");
        ++clicks;
    };
    flick({640, 360});
    // The second flick hits the same spot and must find no button there.
    flick({640, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button);
}

TEST_F(Widgets, AHeldButtonIsLetGoWhenItHides) {
    Button& pedal = addButton(canvas, centered({}, {200, 80}), {"Gas"}, [&] { ++clicks; });
    bool down = false;
    pedal.onHold = [&](bool held) { down = held; };
    // The 7 marks the finger, so that the release below belongs to this press.
    input().feed(event::Finger{Phase::Down, {640, 360}, 7});
    frames(1);
    EXPECT_TRUE(down);
    // Hiding must report the release by itself; the finger that lifts afterwards finds no press to
    // turn into a click.
    pedal.hide();
    input().feed(event::Finger{Phase::Up, {640, 360}, 7});
    frames(2);
    EXPECT_FALSE(down);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, AWidgetInTheWorldIsTouchedThroughTheCamera) {
    Camera& camera = scene().make<Camera>("camera");
    camera.node().localPosition = {3, 2, -8};
    camera.node().lookAt({});
    auto& sign = scene().addChild("sign", {2, 1, 0}).add<WorldCanvas>(Vec2{100, 100});
    addButton(sign.root(), fill(), {"Door"}, [&] { ++clicks; });
    // The sign stands at x = 2 and its edge lies between 2.4 and 2.6, so only the first flick hits
    // the door.
    flick(camera.toScreen({2.4f, 1.4f, 0}));
    flick(camera.toScreen({2.6f, 1.4f, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, KeysTypedIntoAFieldReachNothingElse) {
    addBackButton(canvas, [&] { ++clicks; });
    addTextField(canvas, "name", centered({}, {300, 80}), {});
    flick({640, 360});
    // Escape would press the back button if the field did not take it; here it only ends the
    // typing.
    for (const Key key : {Key::W, Key::Escape}) input().feed(event::KeyChange{key, true});
    frames(1);
    EXPECT_FALSE(input().key(Key::W).held);
    frames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(input().typing());
}

TEST_F(Widgets, TheWheelIsAPinchOfExactlyItsPixelsAndPressesNothing) {
    addButton(canvas, fill(), {"Everywhere"}, [&] { ++clicks; });
    for (const float pixels : {100.f, -130.f}) {
        float spread = 0;
        input().feed(event::Pinch{{640, 360}, pixels});
        for (int frame = 0; frame < 20; ++frame) {
            frames(1);
            // The wheel appears as two touches that move apart or together. Their relative
            // movement is summed over the frames in which both exist, and a negative total means
            // they closed in.
            if (input().touches().size() == 2) spread += input().touches()[1].delta.x - input().touches()[0].delta.x;
            EXPECT_FALSE(input().pointer().held);
        }
        EXPECT_FLOAT_EQ(spread, pixels);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, ALabelWrapsBeforeItShrinks) {
    Label& label = addLabel(canvas, centered({}, {200, 80}), "Selamat datang di istana", {.size = 30});
    EXPECT_EQ(label.fitted().lines.size(), 2);
    EXPECT_GT(label.fitted().size, 25);
    // A single word has no place to wrap, so the size must shrink. The font gives widths for size
    // one, hence the multiplication.
    label.setText(std::string(20, 'W'));
    EXPECT_LE(font().width(label.fitted().lines.at(0)) * label.fitted().size, 200);
}

}  // namespace
}  // namespace rz
