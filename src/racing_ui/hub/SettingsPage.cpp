/*
 * Sets the volume and mute of music and effects, and the way of steering. There is no button to
 * confirm: sound changes go straight to their SoundSetting, and a steering choice goes into the
 * store, followed by a save. The sound controls take their starting values in the constructor,
 * while opened() sets the steering toggle anew each time.
 */
#include "racing_ui/hub/SettingsPage.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/SoundSetting.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "shell/backend/Addresses.h"
#include "widgets/Slider.h"

namespace rz::racing {
namespace {

// The knob's angle is 118 - volume * 228: silence gives 118, half volume 4 and full volume -110.
constexpr float silentAngle = 118, fullTurn = 228;

/// A dial that shows the volume, the slider that sets it, and the mute button.
void addVolume(Widget& parent, float x, const char* caption, const SoundSetting& setting) {
    Plate& box = addPlate(parent, at(Anchor::Top, {x, -30}, {470, 250}), wellPlate());
    PictureBox& dial = addPicture(box, at(Anchor::TopLeft, {24, -12}, {170, 170}), "racing/hub/dial");
    PictureBox& knob = dial.add<PictureBox>("knob" + setting.name, fill(), "racing/hub/knob");
    addLabel(box, at(Anchor::TopRight, {-24, -14}, {240, 50}), caption, inkText(36));

    const auto turnKnob = [&knob](float volume) {
        knob.node().localRotation = turnAbout(axis::forward, silentAngle - volume * fullTurn);
    };
    // The slider receives its starting volume before it has a handler, so the knob must be turned
    // by hand this once.
    turnKnob(setting.volume());
    box.add<Slider>(setting.name + "Slider", band(Anchor::Bottom, 4, 76, 24), setting.volume()).onChange =
        [setting, turnKnob](float volume) {
            // The setting is captured by value because this runs long after addVolume() has
            // returned; the knob is held by reference and must live as long as the slider.
            setting.setVolume(volume);
            turnKnob(volume);
        };

    Toggle& mute = box.add<Toggle>(setting.name, at(Anchor::TopRight, {-34, -74}, {220, 80}));
    dressButton(mute, {"Nyala", "prop/speaker-high-volume"});
    // The toggle is on when the sound is off, which is why "on" shows "Mati", the slate colour and
    // a grey dial.
    mute.showState = [&mute, &dial](bool muted) {
        mute.label->setText(muted ? "Mati" : "Nyala");
        mute.icon->picture = muted ? "prop/muted-speaker" : "prop/speaker-high-volume";
        mute.plate->style.color = muted ? palette::slate : palette::green;
        dial.grey = muted;
    };
    mute.setOn(setting.muted());
    // Attached after setOn(), so that showing the starting state cannot write back to the setting.
    mute.onChange = [setting](bool muted) { setting.setMuted(muted); };
}

}  // namespace

SettingsPage::SettingsPage(Hub& hub) : Page(hub) {
    addHeader("Pengaturan", to(&Hub::MainMenu));
    Plate& panel = addPlate(*this, centered({0, -50}, {1040, 580}), panelPlate());
    addVolume(panel, -245, "Musik", SoundSetting::music());
    addVolume(panel, 245, "Efek Suara", SoundSetting::effects());
    // Depends on the name that addVolume() gives the music slider; the two must change together.
    firstFocus = node().find(SoundSetting::music().name + "Slider")->get<Widget>();

    addLabel(panel, centered({-360, -58}, {240, 90}), "Cara Menyetir", inkText(34));
    dpad_ = addSteering(panel, "dpad", -50, {"Tombol", "prop/video-game"}, false);
    acc_ = addSteering(panel, "acc", 300, {"Miringkan", "prop/mobile-phone"}, true);
    Toggle::group({dpad_, acc_});
    if (!input().hasAccelerometer())
        addLabel(panel, centered({125, -130}, {700, 32}), "Di komputer, miringkan dengan tombol Q dan E.", inkText(22));

    addButton(panel, at(Anchor::Bottom, {0, 34}, {440, 80}), {"Syarat & Ketentuan", "prop/scroll", palette::blue},
              [] { application().openLink(address::termsPage()); });
}

Toggle& SettingsPage::addSteering(Widget& parent, const char* name, float x, ButtonLook look, bool byTilt) {
    Toggle& toggle = addChoice(parent, centered({x, -58}, {330, 96}), std::move(look));
    toggle.node().name = name;
    toggle.onChange = [byTilt](bool) {
        // Each toggle carries a fixed answer: "dpad" stores false and "acc" stores true.
        store().isAccOn = byTilt;
        store().saveData();
    };
    return toggle;
}

void SettingsPage::opened() {
    hub.showroom->showScenery("garage", true);
    (store().isAccOn ? acc_ : dpad_)->setOn(true);
}

}  // namespace rz::racing
