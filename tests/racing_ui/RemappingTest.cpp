/*
 * Rebinds controls through the panel reached from the pause or the main menu, then checks the
 * stored binding, the messages and whether the car obeys. A remap is a tap on an action's button,
 * a wait for input under "press key", and then either a new binding or a refusal that leaves the
 * old one. Pads come in two ways, as scripted pad keys and as a virtual controller plugged in
 * during the test.
 */
#include "racing/input/Bindings.h"
#include "racing_ui/TrackSceneTest.h"
#include "support/BackButtonRoom.h"
#include "support/VirtualPad.h"

namespace rz::racing {
namespace {

class RemappingTest : public TrackSceneTest {
protected:
    // Leaves the race paused with the panel open. Driving again takes two steps back, one to the
    // pause and one to the race.
    void openFromPause() {
        enterRace();
        play("key P\ntap-when Kontrol");
    }
    // Waits after the press as well as after the release, so that the game gets to see the button
    // down before it comes up again.
    void press(VirtualPad& pad, SDL_GameControllerButton button) {
        for (const bool down : {true, false}) {
            pad.set(button, down);
            play("wait 0.1");
        }
    }
};

TEST_F(RemappingTest, ANewKeySteersAtOnceAndTheOldOneNoLonger) {
    openFromPause();
    play("tap Btn_Right_J1\nexpect \"press key\"\nkey L\nkey Escape\nexpect Istirahat\nkey Escape");
    EXPECT_NEAR(steeringAfter("key-down RightArrow"), 0, 0.05f);
    EXPECT_GT(steeringAfter("key-down L"), 0.3f);
}

TEST_F(RemappingTest, TheStartCardNamesTheKeysAsTheyAreBoundNow) {
    openFromPause();
    // Space now belongs to Btn_Other_J1, which the card does not list, so the word for it must not
    // appear there.
    play("tap Btn_Respawn_J1\nkey J\ntap Btn_Other_J1\nkey Space\nkey Escape\ntap Ulangi\ntap-when Mulai");
    play("expect \"panah atas gas\"\nexpect \"J kembali ke jalur\"\nexpect \"P istirahat\"\nexpect-no spasi");
}

TEST_F(RemappingTest, AHotPluggedPadIsRemappedByItselfAndThenDrives) {
    openFromPause();
    play("tap Btn_Choose_Controller_J1\nexpect-no Gamepad");
    VirtualPad pad;
    // The wait gives the game time to notice the new pad. It belongs to the first player, so the
    // second player's switch still offers none.
    play("wait 0.1\ntap Btn_Choose_Controller_J2\nexpect-no Gamepad\ntap Btn_Choose_Controller_J1\nexpect Gamepad");

    // Everything from here to the new binding is done on the pad itself: down to reach an action,
    // A to choose it, B as its new button.
    press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(pad, SDL_CONTROLLER_BUTTON_A);
    play("expect \"press key\"");
    press(pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(binding(1, Device::Pad, Action::Acceleration), "Joystick1Button17");
    // With the binding stored, B and Start work as menu buttons again and lead back to the race.
    press(pad, SDL_CONTROLLER_BUTTON_B);
    press(pad, SDL_CONTROLLER_BUTTON_START);

    pad.set(SDL_CONTROLLER_BUTTON_B, true);
    play("wait 1.5\nexpect-no Istirahat");
    EXPECT_GT(car()._localVelovity(), 1);
}

TEST_F(RemappingTest, RefusalsSayWhyAndStoreNothing) {
    // The last row holds two refusals: a click is turned down but the panel goes on listening, and
    // Escape then cancels.
    const struct {
        Device device;
        const char *input, *message;
    } refusals[] = {
        {Device::Desktop, "key H", "Key is already used"},
        {Device::Desktop, "key E", "Key is already used"},
        {Device::Desktop, "key pad:x", "Joystick button is not allowed"},
        {Device::Desktop, "tap 600,60", "Mouse button is not allowed"},
        {Device::Desktop, "key Escape", "Input canceled"},
        {Device::Pad, "key pad:leftx", "You need to use a Joystick button"},
        {Device::Pad, "key pad2:x", "You need to use Joystick 1"},
        {Device::Pad, "tap 600,60\nexpect \"Mouse button is not allowed\"\nkey Escape", "Input canceled"},
    };
    play("scene Menu\nkey pad:rightx\ntap-when Kontrol");
    Device shown = Device::Desktop;
    for (const auto& [device, input, message] : refusals) {
        SCOPED_TRACE(input);
        // The button switches between the two devices, so it is tapped just when a row's device
        // differs from the one on show.
        if (std::exchange(shown, device) != device) play("tap Btn_Choose_Controller_J1");
        const std::string before = binding(1, device, Action::Respawn);
        // The message must be there at once and gone 2.1 s later. It is passed by number because
        // the script uses it twice.
        play(fmt::format("tap Btn_Respawn_J1\n{0}\nexpect \"{1}\"\nwait 2.1\nexpect-no \"{1}\"", input, message));
        play("expect-no \"press key\"");
        EXPECT_EQ(binding(1, device, Action::Respawn), before);
    }

    // Binding one half of an axis to Left gives Right the other half, so Right changes without
    // having been chosen.
    play("tap Btn_Left_J1\nkey pad:-rightx");
    EXPECT_EQ(binding(1, Device::Pad, Action::Right), "Joystick1Axis3");
    play("tap Btn_DefaultValue");
    EXPECT_EQ(binding(1, Device::Pad, Action::Right), "Joystick1Axis1");
}

TEST(RemappingLayout, TheBackButtonHasRoomAboveThePlayersPanels) {
    expectRoomAroundTheBackButton(
        "scene dinoTrack0\ninclude steps/start_race.play\nkey P\ntap-when Kontrol\nuntil Pemain",
        {"Player1Keys", "Player2Keys"});
}

}  // namespace
}  // namespace rz::racing
