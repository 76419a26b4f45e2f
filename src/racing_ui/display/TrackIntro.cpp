/*
 * Builds the two cards shown before a race and leads from one to the other. Opening shows the
 * track card; its button starts the game through Game_Manager and turns to the agreement card,
 * whose button reports the agreement and hides the whole intro. Game_Manager::instance must
 * therefore be set by the time a button is pressed. The keyboard help is put together once, during
 * construction, from the bindings of that moment.
 */
#include "racing_ui/display/TrackIntro.h"

#include "engine/ui/Interface.h"
#include "racing/input/Bindings.h"
#include "racing/race/Game_Manager.h"
#include "racing_ui/controls/CheckForInputs.h"
#include "racing_ui/controls/MobileButtons.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

void addTip(Widget& row, PictureRef picture, std::string text) {
    Plate& tip = addPlate(row, {}, wellPlate());
    sway(addPicture(tip, at(Anchor::Top, {0, -12}, {150, 88}), std::move(picture)), {.bob = 3});
    addLabel(tip, band(Anchor::Bottom, 8, 66, 10), std::move(text), inkText(23));
}

// Arrow keys are put into words, so "UpArrow" becomes "panah atas". A name that is not in the
// table, such as that of a letter key, is shown as the binding gives it.
std::string spokenKey(int player, Action action) {
    static const std::map<std::string, std::string> spoken{{"UpArrow", "panah atas"},
                                                           {"DownArrow", "panah bawah"},
                                                           {"LeftArrow", "panah kiri"},
                                                           {"RightArrow", "panah kanan"}};
    const std::string name = binding(player, Device::Desktop, action);
    return spoken.contains(name) ? spoken.at(name) : name;
}

std::string keysOf(int player) {
    const auto key = [player](Action action) { return spokenKey(player, action); };
    return fmt::format("{} gas, {} rem, {} dan {} belok", key(Action::Acceleration), key(Action::Break),
                       key(Action::Left), key(Action::Right));
}

/// Space and P keep their meaning only while no action is bound to them.
std::string keyboardHelp(int humans) {
    // Two drivers get one line each with only the driving keys. The keys for respawn, power-up and
    // pause are named for a single driver alone.
    if (humans > 1) return fmt::format("P1: {}\nP2: {}", keysOf(1), keysOf(2));
    std::string help = fmt::format("Keyboard: {}, {} kembali ke jalur", keysOf(1), spokenKey(1, Action::Respawn));
    if (!isBound(Device::Desktop, nameOf(Key::Space))) help += ", spasi power-up";
    if (!isBound(Device::Desktop, nameOf(Key::P))) help += ", P istirahat";
    return help;
}

}  // namespace

TrackIntro::TrackIntro(const RaceSetup& setup, const std::function<void()>& leave) {
    // Has to come before the agreement card is built, because keyboardHelp reads the bindings
    // there.
    ensureBindings();
    addTrackCard(setup);
    addAgreementCard(setup.humans);
    for (const auto& card : {currentTrackUI, agreement_}) addBackButton(*card, leave);
    hide();
}

void TrackIntro::addTrackCard(const RaceSetup& setup) {
    const TrackInfo& track = setup.track;
    // The race after the last track is the final on it.
    const bool final = setup.stage >= std::ssize(allTracks());
    // With five tracks, stage 4 still shows the plain track name, and stage 5 is the first to get
    // the prefix.
    currentTrackUI = addPopup(*this, "currentTrackUI", final ? "Final! " + track.name : track.name, {720, 560});
    Plate& panel = currentTrackUI->panel();
    addPicture(panel, at(Anchor::Top, {0, -66}, {510, 340}), track.picture());
    for (const float side : {-1.f, 1.f}) {
        Widget& pole = panel.addGroup("flag", at(Anchor::Top, {side * 330, 50}, {130, 130}));
        // The left pole is mirrored by a scale of -1. As the scale sits on the group and the sway
        // on the picture inside, the rocking is mirrored too and the flags move symmetrically.
        pole.node().localScale.x = side;
        sway(addPicture(pole, fill(), "prop/chequered-flag"), {.rock = 8});
    }
    // The agreement card and its button do not exist yet at this point. The callback captures only
    // this and reads both members when it is pressed, after the constructor has filled them.
    start_ = currentTrackUI->addChoice({"Mulai", "ui/icon/play"}, [this] {
        Game_Manager::instance->StartGame();
        turnTo(*agreement_, *agree_);
    });
}

void TrackIntro::addAgreementCard(int humans) {
    agreement_ = addPopup(*this, "Agreement", "Siap Balapan?", {940, 590});
    Plate& panel = agreement_->panel();
    // Four tips of 206 with three gaps of 14 take 866 of the card's 940. A fifth would need 1086
    // and run over the sides.
    Grid& tips = addGrid(panel, at(Anchor::Top, {0, -60}, {}), Grid::oneRow, {206, 180}, {14, 0});
    addTip(tips, "racing/display/gas", "Tahan GAS untuk melaju");
    addTip(tips, "racing/display/wheel", "Belok dan hindari rintangan");
    addTip(tips, "prop/glass-of-milk", "Ambil kemasan untuk poin");
    addTip(tips, "prop/wrench", "Perbaiki mobil di PIT STOP");
    addSteeringChoice(panel, band(Anchor::Top, -256, 76));
    addLabel(panel, band(Anchor::Top, -336, 58, 30), keyboardHelp(humans), inkText(21).colored(palette::blue));
    addLabel(panel, band(Anchor::Top, -394, 60, 60), "Aku siap balapan, ditemani Ayah atau Bunda!");
    agree_ = agreement_->addChoice({"Setuju", "ui/icon/check"}, [this] {
        Game_Manager::instance->Persetujuan();
        // Hides the intro itself rather than one card, so nothing of it stays over the race.
        hide();
    });
}

// The constructor leaves the intro hidden, so it has to be shown itself before one of its cards
// can be seen.
void TrackIntro::open() {
    show();
    turnTo(*currentTrackUI, *start_);
}

// Moves the focus to the button that leads on, so that keys or a pad can go through both cards
// without a pointer.
void TrackIntro::turnTo(Popup& card, Button& wayOn) {
    card.show();
    ui().focus.select(&wayOn);
}

}  // namespace rz::racing
