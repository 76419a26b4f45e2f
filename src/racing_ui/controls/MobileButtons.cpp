/*
 * Puts steering, pedals and respawn on the screen and passes each press and release to the race
 * manager by name. What steers comes from steeringControl, which joins the store's tilt switch
 * with the stored joystick choice. Both the controls and the choice widget ask it every frame, so
 * a change made elsewhere shows without any call between them.
 */
#include "racing_ui/controls/MobileButtons.h"

#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "racing/race/Game_Manager.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/controls/UIJoyStick.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"
#include "widgets/Toggle.h"

namespace rz::racing {
namespace {

constexpr const char* joystickKey = "SteerByJoystick";

/// The button reaches a little beyond its picture, since a thumb wanders while the eyes are on the road.
void addControl(Widget& parent, const std::string& name, Layout place, PictureRef picture) {
    Button& button = parent.add<Button>(name, place);
    button.sound.clear();
    button.focusable = false;
    // Copies the name, since the callback outlives the string that the caller passed.
    button.onHold = [name](bool down) { holdControl(name, down); };
    addPicture(button, fill({12, 12}), std::move(picture));
}

class SteeringChoice : public Widget {
public:
    SteeringChoice() {
        Grid& row = addGrid(*this, centered({}, {}), Grid::oneRow, {250, 76}, {16, 0});
        buttons_ = addChoice(row, centered({}, row.cell), {"Tombol", "racing/display/steer-right"});
        joystick_ = addChoice(row, centered({}, row.cell), {"Joystick", "racing/display/wheel"});
        Toggle::group({buttons_, joystick_});
        // Either toggle writes the same value for a given choice, so the order in which one goes
        // off and the other on does not matter.
        buttons_->onChange = [](bool on) { prefs().setInt(joystickKey, !on); };
        joystick_->onChange = [](bool on) { prefs().setInt(joystickKey, on); };

        tilt_ = addGroup("Tilt");
        sway(addPicture(*tilt_, centered({-210, 0}, {104, 76}), "racing/display/tilt"), {.rock = 18});
        addLabel(*tilt_, centered({60, 0}, {400, 76}),
                 input().hasAccelerometer() ? "Miringkan HP untuk belok" : "Tekan Q dan E untuk memiringkan");
    }

private:
    void update() override {
        const SteeringControl control = steeringControl();
        tilt_->show(control == SteeringControl::Tilt);
        // The parent is the row, so both toggles go at once.
        buttons_->parent()->show(control != SteeringControl::Tilt);
        Toggle& chosen = control == SteeringControl::Joystick ? *joystick_ : *buttons_;
        // Sets a toggle only when it disagrees with the stored choice, not on every frame.
        if (!chosen.isOn()) chosen.setOn(true);
    }

    Ref<Toggle> buttons_, joystick_;
    Ref<Widget> tilt_;
};

}  // namespace

SteeringControl steeringControl() {
    // Tilt wins over the joystick choice, which stays stored and counts again once tilt is off.
    if (store().isAccOn) return SteeringControl::Tilt;
    return prefs().getInt(joystickKey) ? SteeringControl::Joystick : SteeringControl::Buttons;
}

Widget& addSteeringChoice(Widget& parent, Layout place) { return parent.add<SteeringChoice>("SteeringChoice", place); }

void holdControl(std::string_view name, bool down) {
    // A control that is still held when the scene ends lets go after the race has gone.
    if (!Game_Manager::instance || !Game_Manager::instance->live()) return;
    if (down)
        Game_Manager::instance->ControlbtnPress(name);
    else
        Game_Manager::instance->ControlbtnRelease(name);
}

MobileButtons::MobileButtons()
    : arrows_(addGroup("Arrows")),
      joystick_(add<UIJoyStick>("JoyStick", at(Anchor::BottomLeft, {16, 10}, {370, 190}))) {
    // Left spans 14 to 174, where Right begins, so no dead strip lies between them. Both sit in
    // the group that update hides; pedals and respawn stay in every mode.
    addControl(arrows_, "Left", at(Anchor::BottomLeft, {14, 14}, {160, 160}), "racing/display/steer-left");
    addControl(arrows_, "Right", at(Anchor::BottomLeft, {174, 14}, {160, 160}), "racing/display/steer-right");
    addControl(*this, "Acc", at(Anchor::BottomRight, {-14, 14}, {152, 204}), "racing/display/gas");
    addControl(*this, "Break", at(Anchor::BottomRight, {-166, 14}, {152, 136}), "racing/display/brake");
    addControl(*this, "Respawn", at(Anchor::TopLeft, {12, -118}, {104, 104}), "racing/display/respawn");
}

void MobileButtons::update() {
    const SteeringControl control = steeringControl();
    arrows_.show(control == SteeringControl::Buttons);
    joystick_.show(control == SteeringControl::Joystick);
}

}  // namespace rz::racing
