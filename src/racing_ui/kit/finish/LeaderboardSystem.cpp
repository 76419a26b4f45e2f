/*
 * Shows the time of a finished trial and lets the player sign it with a short name. The wheel is a
 * window of nine letters over a ring of characters: cmpt marks its left end, and each turn moves
 * cmpt and rewrites the labels. The name being spelled lives only in its label, which the add,
 * delete and save steps all read back. Saving appends the run to the board of the active scene, so
 * it has to happen before that scene is left.
 */
#include "racing_ui/kit/finish/LeaderboardSystem.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "racing_ui/kit/TimeBoard.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

// The ring has 37 characters, the last one a space. A comma must stay out of it, since the time
// board separates its fields with commas.
constexpr std::string_view arrChara = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
constexpr std::size_t MaxLetter = 5;
/// The place of the selected letter in the window, which shows as many to either side of it.
constexpr int OffsetLetter = 4;
// The dash stands for an empty name. It is not on the wheel, so it cannot be mistaken for a typed
// letter.
constexpr const char *noName = "-", *lastNameKey = "LastTimeTrialPlayer";

// The score is the run's time in milliseconds, as boardTime and the board expect.
int PlayerScore() { return prefs().getInt("CurrentScore"); }

/// The selected letter. While it has the focus, left and right turn the wheel.
class LetterButton : public Button {
public:
    LetterButton(std::function<void()> take, std::function<void(int)> turn)
        : Button(std::move(take)), turn_(std::move(turn)) {
        sound = "sound/type";
    }

private:
    // Only sideways steps are used up here. Up and down return false, so they are left for moving
    // the focus to the other buttons.
    bool onStep(IVec2 direction) override {
        if (direction.x == 0) return false;
        playSound("sound/tick");
        turn_(direction.x);
        return true;
    }

    std::function<void(int)> turn_;
};

Plate& addDimmedPanel(Widget& page, Vec2 size) {
    page.add<ColorBox>("dimming", fill(), palette::navy.withAlpha(0.5f));
    return addPlate(page, centered({0, -44}, size), panelPlate());
}

}  // namespace

Congratulation::Congratulation(std::function<void()> sign, std::function<void()> leave) {
    Plate& panel = addDimmedPanel(*this, {700, 540});
    addHeader("Selamat!", std::move(leave));
    addRays(panel, centered({0, 126}, {340, 340}));
    sway(addPicture(panel, centered({0, 126}, {320, 240}), "racing/kit/time-trial"), {.bob = 5});
    addLabel(panel, band(Anchor::Center, -10, 44), "Catatan waktumu", inkText(30));
    time_ = addLabel(panel, band(Anchor::Center, -74, 84), "", outlinedText(72).colored(palette::gold));
    firstFocus =
        addButton(panel, at(Anchor::Bottom, {0, 40}, {360, 92}), {"Tulis Nama", "prop/pencil"}, std::move(sign));
    addConfetti(*this);
}

// The time is read at each opening, since the page is built before the run has been driven.
void Congratulation::onEnable() {
    time_->setText(boardTime(PlayerScore()));
    playSound("sound/win");
    KitPage::onEnable();
}

LeaderboardSystem::LeaderboardSystem(std::function<void()> back, std::function<void()> done) {
    Plate& panel = addDimmedPanel(*this, {1080, 540});
    addHeader("Siapa Namamu?", std::move(back));
    Plate& sign = addPlate(panel, at(Anchor::Top, {-170, -40}, {480, 120}), {.color = palette::navy});
    txt_PlayerName = sign.add<Label>("PlayerName", fill({20, 8}), "", TextStyle{84, palette::gold}.onOneLine());
    txt_Leaderboard_Score = addPill(panel, at(Anchor::Top, {260, -62}, {320, 76}), "prop/stopwatch", "");
    addWheel(panel);
    addLabel(panel, band(Anchor::Bottom, 138, 40), "Putar rodanya, lalu ketuk huruf di tengah", inkText(26));
    addButton(panel, at(Anchor::Bottom, {-170, 36}, {300, 88}), {"Hapus", "ui/icon/back", palette::red},
              [this] { SupprLetter(); });
    // Validate() has to come first: done() leaves for the menu, and the board is found by the name
    // of the scene still active.
    addButton(panel, at(Anchor::Bottom, {170, 36}, {300, 88}), {"Simpan", "ui/icon/check"},
              [this, done = std::move(done)] {
                  Validate();
                  done();
              });
    // This has to follow addWheel, whose labels it fills. It moves the window's left end back by
    // four, which puts 'A' in the middle.
    turnWheel(-OffsetLetter);
}

void LeaderboardSystem::addWheel(Widget& panel) {
    Plate& wheel = addPlate(panel, centered({0, -4}, {1000, 124}), {.color = theme().well, .corner = 62});
    for (int place = -OffsetLetter; place <= OffsetLetter; ++place) {
        // Smaller and closer toward the rim, as on a drum.
        const float angle = float(place) * 0.27f, shrink = std::cos(angle);
        // At place 4 the angle is 1.08, so the tile sits about 370 from the middle and is about 45
        // wide. The middle tile is 124 wide.
        const Layout tile =
            centered({std::sin(angle) * 420, 0}, Vec2(100, 112) * shrink * (place == 0 ? 1.24f : 0.96f));
        // A tap on an outer letter turns the wheel by that letter's own place, which brings it to
        // the middle: the letter at place 2 needs a turn of 2.
        Button& holder = place == 0
                             ? wheel.add<LetterButton>(
                                   "AddLetter", tile, [this] { AddLetter(); }, [this](int step) { turnWheel(step); })
                             : wheel.add<Button>("letter", tile, [this, place] { turnWheel(place); });
        // Only the middle takes the focus, so that left and right reach its onStep instead of
        // walking along the tiles.
        holder.focusable = place == 0;
        addPlate(holder, fill(), {.color = place == 0 ? palette::orange : white, .corner = 18, .lip = 5});
        // Labels are stored from left to right, and Display_Letter relies on that order to match
        // each with its letter.
        txt_Center.emplace_back(
            addLabel(holder, fill({4, 4}, {0, 3}), "", place == 0 ? outlinedText(88) : inkText(60 * shrink)));
        if (place == 0) firstFocus = holder;
    }
    for (const int step : {-1, 1})
        addIconButton(wheel, step < 0 ? "LastLetter" : "NextLetter", centered({step * 452, 0}, {92, 98}),
                      step < 0 ? "ui/icon/back" : "ui/icon/next", palette::blue, [this, step] { turnWheel(step); })
            .focusable = false;
}

void LeaderboardSystem::onEnable() {
    // Only letters of the wheel, since a comma from a damaged setting would break the board.
    std::string name = prefs().getText(lastNameKey);
    std::erase_if(name, [](char letter) { return arrChara.find(letter) == arrChara.npos; });
    // A stored dash was removed by the filter above and comes back here as the empty name. A
    // stored "BUDI,7X" becomes "BUDI7X" and is then cut to "BUDI7".
    txt_PlayerName->setText(name.empty() ? noName : name.substr(0, MaxLetter));
    InitPlayerScore();
    KitPage::onEnable();
}

void LeaderboardSystem::InitPlayerScore() { txt_Leaderboard_Score->setText(boardTime(PlayerScore())); }

void LeaderboardSystem::turnWheel(int step) {
    // The size is added first because % keeps the sign of a negative number: from 0, a step of -4
    // gives (0 - 4 + 37) % 37 = 33. The casts keep the sum signed.
    cmpt = (cmpt + step + int(arrChara.size())) % int(arrChara.size());
    Display_Letter();
}

void LeaderboardSystem::Display_Letter() {
    for (int place = 0; const Ref<Label>& label : txt_Center) label->setText(std::string(1, letterAt(place++)));
}

// The place counts from the window's left end, so OffsetLetter is the selected letter. With cmpt
// at 33, place 4 wraps round to index 0.
char LeaderboardSystem::letterAt(int place) const { return arrChara[(cmpt + place) % arrChara.size()]; }

void LeaderboardSystem::AddLetter() {
    // The first letter replaces the dash instead of following it. With five letters already there,
    // the press changes nothing.
    const std::string name = PlayerName() == noName ? "" : PlayerName();
    if (name.size() < MaxLetter) txt_PlayerName->setText(name + letterAt(OffsetLetter));
}

void LeaderboardSystem::SupprLetter() {
    const std::string& name = PlayerName();
    // Deleting the only letter brings the dash back, and deleting the dash leaves it there.
    txt_PlayerName->setText(name.size() > 1 ? name.substr(0, name.size() - 1) : noName);
}

void LeaderboardSystem::Validate() const {
    // The whole board is read, extended and written back, so entries that loading left out as
    // damaged are gone after this. The new run goes last, whatever its time, and an unsigned one
    // is entered under the dash.
    std::vector<PlayerScoreCompare> runs = loadTimeBoard(scenes().activeName());
    runs.push_back({PlayerName(), PlayerScore()});
    saveTimeBoard(scenes().activeName(), runs);
    prefs().setText(lastNameKey, PlayerName());
}

}  // namespace rz::racing
