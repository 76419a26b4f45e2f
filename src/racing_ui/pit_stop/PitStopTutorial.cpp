/*
 * Explains the puzzle with three animated pages in a popup. Two of them share a small solved board
 * made from a CableRoute layout: one drags a piece home over and over, the other runs the current
 * through it. PitstopTutorialList shows one page at a time and keeps the arrows in step with it,
 * and the play button hands over to the function given by the caller.
 */
#include "racing_ui/pit_stop/PitStopTutorial.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Interface.h"
#include "racing_ui/pit_stop/CableLook.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr float cellSide = 100;

/// A small solved board, from the battery to the lamp.
class ExampleBoard : public Widget {
protected:
    // Battery first, then the pieces, then the lamp: the pictures derived from this rely on that
    // order in cables_. Each piece has a slot with a trace beneath it, which is what shows while
    // the piece is away.
    ExampleBoard() {
        const PuzzleBehaviour example = CableRoute{1, "RRDRRR"}.layout();
        addCable(example.startPoint);
        for (const ScriptCable& piece : example.puzzlePiece) {
            addCableTrace(addPicture(*this, placeOf(piece), "racing/pit/slot"), fill(), piece);
            addCable(piece);
        }
        addCable(example.endPoint);
    }

    std::vector<Ref<CableLook>> cables_;

private:
    static Layout placeOf(const ScriptCable& cable) {
        // Centres a board of four by two cells: cell (0,0) lands at (-150,-50) and cell (3,1) at
        // (150,50).
        return centered((Vec2(cable.cell) - Vec2(1.5f, 0.5f)) * cellSide, Vec2(cellSide));
    }
    void addCable(const ScriptCable& cable) {
        cables_.emplace_back(add<CableLook>("cable", placeOf(cable), cable, kidCable));
    }
};

class DraggingPicture : public ExampleBoard {
public:
    // Index 2 is the second piece after the battery, so the route must have at least two; the base
    // class has filled cables_ by then. In front, the piece passes over its neighbours, and the
    // hand travels with it as its child.
    DraggingPicture() : piece_(*cables_[2]) {
        piece_.node().bringToFront();
        addPicture(piece_, centered({22, -52}, {88, 88}), "prop/backhand-index-pointing-up");
    }

private:
    void onEnable() override { run(play()); }
    Routine play() {
        for (;;) {
            // Measured from the place its layout gives, so the move to zero below brings it home.
            piece_.node().localPosition = {-150, -108, 0};
            co_await seconds(0.6f);
            co_await moveTo(piece_.node(), {}, {1.1f});
            co_await seconds(1);
        }
    }

    Widget& piece_;
};

class FlowingPicture : public ExampleBoard {
    void onEnable() override { run(play()); }
    Routine play() {
        for (;;) {
            // The battery is lit from its construction, so it too is put out before the current
            // sets off.
            for (const auto& cable : cables_) cable->SetCableIsActive(false);
            for (const auto& cable : cables_) {
                cable->SetCableIsActive(true);
                co_await seconds(0.35f);
            }
            co_await seconds(1.2f);
        }
    }
};

class TeamPicture : public Widget {
public:
    TeamPicture() {
        addRays(*this, centered({}, {260, 260}));
        sway(addPicture(*this, centered({0, 26}, {170, 170}), "prop/racing-car"), {.bob = 5});
        addLabel(*this, centered({0, -88}, {240, 56}), "+500", outlinedText(52).colored(palette::gold));
        // -1 puts the child at x -240 and a lamp at -160; 1 mirrors them with the woman and the
        // second lamp.
        for (const float side : {-1.f, 1.f}) {
            sway(addPicture(*this, centered({side * 240, -20}, {150, 150}), side < 0 ? "prop/child" : "prop/woman"),
                 {.rock = 5});
            sway(addPicture(*this, centered({side * 160, 76}, {76, 76}), "prop/light-bulb"), {.pulse = 0.1f});
        }
    }
};

}  // namespace

PitStopTutorial::PitStopTutorial(std::function<void()> begin) : Popup("Pit Stop", {900, 570}) {
    addPage<DraggingPicture>("Seret kabel dari baki ke kotak yang terang.");
    addPage<FlowingPicture>("Sambungkan baterai sampai ke lampu, lalu tekan Nyalakan!");
    addPage<TeamPicture>("Anak dan orang tua punya papan sendiri. Nyalakan kedua lampu dalam 60 detik!");
    previous_ = addIconButton(panel(), "TutorialPrevious", at(Anchor::Left, {-34, 76}, {92, 98}), "ui/icon/back",
                              palette::orange, [this] { PitstopTutorialList(index_ - 1); });
    next_ = addIconButton(panel(), "TutorialNext", at(Anchor::Right, {34, 76}, {92, 98}), "ui/icon/next",
                          palette::orange, [this] { PitstopTutorialList(index_ + 1); });
    play_ = addChoice({"Main", "ui/icon/play"}, std::move(begin));
    play_->answersBack = true;
}

// Can be defined here because the constructor that calls it is in the same file, as are the
// picture types it is given.
template <class Picture>
void PitStopTutorial::addPage(std::string text) {
    Widget& page = panel().addGroup("TutorialPage");
    Plate& screen = addPlate(page, at(Anchor::Top, {0, -62}, {740, 290}), {.color = rgb(0x1b3574), .corner = 28});
    screen.add<Picture>("picture", fill());
    addLabel(page, band(Anchor::Top, -360, 84, 70), std::move(text), inkText(30));
    listTutorial.emplace_back(page);
}

void PitStopTutorial::onEnable() {
    Popup::onEnable();
    PitstopTutorialList(0);
    ui().focus.select(play_.get());
}

// Takes the index unchecked. The arrows keep it in range: of three pages, 0 hides the way back and
// 2 hides the way on, since 2 + 1 < 3 is false.
void PitStopTutorial::PitstopTutorialList(int index) {
    index_ = index;
    for (int page = 0; page < std::ssize(listTutorial); ++page) listTutorial[page]->show(page == index);
    previous_->show(index > 0);
    next_->show(index + 1 < std::ssize(listTutorial));
}

}  // namespace rz::racing
