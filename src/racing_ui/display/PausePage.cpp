/*
 * Builds the two pause pages out of shared widgets and wires their buttons to the callbacks in
 * PauseChoices. The pages do not pause or resume anything themselves: whoever supplies the
 * callbacks does that. In both, the back button does the same as the resume button, and onEnable
 * puts the focus on a fixed widget each time the page opens. The online page uses only the leave
 * and resume callbacks.
 */
#include "racing_ui/display/PausePage.h"

#include "engine/ui/Interface.h"
#include "racing_ui/SoundSetting.h"
#include "racing_ui/controls/MobileButtons.h"
#include "widgets/Basics.h"
#include "widgets/Toggle.h"

namespace rz::racing {
namespace {

// The switch shows whether sound is on, while the setting holds whether it is muted, so the value
// is negated both when read and when written. The handler captures its own copy of the setting,
// because the reference passed in may be gone by the time the switch is tapped.
Toggle& addSoundSwitch(Widget& panel, std::string name, float x, PictureRef icon, const SoundSetting& setting) {
    Plate& well = addPlate(panel, at(Anchor::Top, {x, -66}, {250, 96}), wellPlate());
    addPicture(well, at(Anchor::Left, {24, 0}, {64, 64}), std::move(icon));
    Toggle& toggle = addSwitch(well, std::move(name), at(Anchor::Right, {-22, 0}, {116, 76}));
    toggle.setOn(!setting.muted());
    toggle.onChange = [setting](bool on) { setting.setMuted(!on); };
    return toggle;
}

}  // namespace

PausePage::PausePage(const PauseChoices& choices) : Popup("Istirahat", {760, 500}) {
    btn_Sound = addSoundSwitch(panel(), "btn_Sound", -133, "prop/musical-notes", SoundSetting::music());
    addSoundSwitch(panel(), "btn_Effects", 133, "prop/speaker-high-volume", SoundSetting::effects());
    addSteeringChoice(panel(), band(Anchor::Top, -184, 76));

    Grid& row = addGrid(panel(), at(Anchor::Bottom, {0, 42}, {}), Grid::oneRow, {156, 156}, {16, 0});
    addTileButton(row, {}, {"Keluar", "ui/icon/home", palette::red}, choices.leave);
    addTileButton(row, {}, {"Kontrol", "prop/video-game", palette::blue}, choices.remap);
    addTileButton(row, {}, {"Ulangi", "ui/icon/retry", palette::orange}, choices.restart);
    addTileButton(row, {}, {"Lanjut", "ui/icon/play", palette::green}, choices.resume);
    addBackButton(*this, choices.resume);
}

void PausePage::onEnable() {
    Popup::onEnable();
    // The focus starts on the music switch, so keys and pads have somewhere to move from.
    ui().focus.select(btn_Sound.get());
}

OnlinePausePage::OnlinePausePage(const PauseChoices& choices) : Popup("Balapan Online", {680, 300}) {
    addLabel(panel(), band(Anchor::Top, -64, 80, 40), "Balapan tetap berjalan!", inkText(34));
    addChoice({"Keluar", "ui/icon/home", palette::red}, choices.leave);
    btn_ResumeOnline = addChoice({"Lanjut", "ui/icon/play"}, choices.resume);
    btn_ResumeOnline->node().name = "btn_ResumeOnline";
    addBackButton(*this, choices.resume);
}

void OnlinePausePage::onEnable() {
    Popup::onEnable();
    ui().focus.select(btn_ResumeOnline.get());
}

}  // namespace rz::racing
