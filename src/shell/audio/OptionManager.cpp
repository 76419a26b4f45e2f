/*
 * Builds the sound settings popup with one row of controls for music and one for effects, each
 * tied to its channel and its stored keys. `awake` shows what is stored; from then on a slider or
 * switch acts through its `Row`, which changes the channel and the stored values together.
 */
#include "shell/audio/OptionManager.h"

#include "engine/storage/Prefs.h"
#include "shell/audio/_AudioManager.h"
#include "widgets/Basics.h"

namespace rz {

// The music slider at 0.5 plays at 0.4, but 0.5 is what is stored.
constexpr float musicAtFull = 0.8f;

OptionManager::OptionManager()
    : Popup("Pengaturan Suara", {780, 400}),
      music_{musicKeys, audio().music, musicAtFull},
      effects_{effectsKeys, audio().effects, 1} {
    addControls(music_, "BGM", "Musik", "prop/musical-notes", 62);
    addControls(effects_, "SFX", "Efek Suara", "prop/speaker-high-volume", -88);
    // Connected only after `addControls` has made the widgets and set the switches on, so that
    // first setting reaches no handler and stores nothing.
    music_.slider->onChange = [this](float value) { ChangeBGM(value); };
    effects_.slider->onChange = [this](float value) { ChangeSFX(value); };
    music_.toggle->onChange = [this](bool on) { ToggleBGM(on); };
    effects_.toggle->onChange = [this](bool on) { ToggleSFX(on); };
    addCloseButton();
}

void OptionManager::addControls(Row& row, const std::string& name, std::string caption, PictureRef icon, float y) {
    Plate& well = addPlate(panel(), band(Anchor::Center, y, 134, 40), {.color = theme().well, .corner = 30});
    addPicture(well, at(Anchor::Left, {22, 0}, {92, 92}), std::move(icon));
    addLabel(well, at(Anchor::Left, {153, 34}, {380, 44}), std::move(caption), inkText(30).aligned(Anchor::Left));

    row.slider = well.add<Slider>("Slider" + name, at(Anchor::Left, {126, -22}, {420, 72}), 1.f);
    row.toggle = addSwitch(well, "Toggle" + name, at(Anchor::Right, {-16, 0}, {128, 96}));
    row.toggle->setOn(true);
}

void OptionManager::awake() {
    music_.showStored();
    effects_.showStored();
}

void OptionManager::Row::showStored() const {
    // With nothing stored, the slider stays at full and the channel keeps its volume.
    if (prefs().has(keys.volume)) {
        slider->setValue(prefs().getFloat(keys.volume));
        channel.volume = slider->value() * volumeAtFull;
    }
    toggle->setOn(prefs().getInt(keys.switchedOn, 1) != 0);
    slider->setLocked(!toggle->isOn());
}

void OptionManager::Row::setVolume(float value) const {
    channel.volume = value * volumeAtFull;
    prefs().setFloat(keys.volume, value);
}

void OptionManager::Row::switchOn(bool on) const {
    slider->setLocked(!on);
    // Off stores 0 but does not move the slider here, so switching on again takes up its position.
    setVolume(on ? slider->value() : 0);
    // Stored before `applySwitches`, which reads the switch from the preferences to start or stop
    // the music.
    prefs().setInt(keys.switchedOn, on);
    if (_AudioManager::instance) _AudioManager::instance->applySwitches();
}

}  // namespace rz
