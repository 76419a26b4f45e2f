#include "minigames/frame/TutorialBook.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "minigames/frame/ChosenPet.h"
#include "minigames/frame/Panels.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::minigames {
namespace {

/// One picture of an illustration, placed from its middle, with the amounts by which it sways.
struct Piece {
    std::string picture;
    Vec2 at;
    float size = 100, turn = 0;
    float bob = 0, drift = 0, rock = 0, pulse = 0;
    RZ_FIELDS(picture, at, size, turn, bob, drift, rock, pulse)
};

struct Step {
    std::string text;
    Color sky;
    std::vector<Piece> pieces;
    RZ_FIELDS(text, sky, pieces)
};

struct Page {
    std::string title;
    std::vector<Step> steps;
    RZ_FIELDS(title, steps)
};

/// A picture written "pet/happy" is that mood of the pet the child chose for the game, and one written
/// "princess/wave" that pose of the princess who plays the farm and the kitchen with the child.
std::string pictureOf(const Piece& piece) {
    constexpr std::string_view petPrefix = "pet/", princessPrefix = "princess/";
    if (piece.picture.starts_with(petPrefix)) return chosenPet().model + piece.picture.substr(petPrefix.size() - 1);
    if (piece.picture.starts_with(princessPrefix)) return princessPicture(piece.picture.substr(princessPrefix.size()));
    return piece.picture;
}

constexpr Vec2 bookSize{1030, 540}, stepSize{310, 356}, illustrationSize{290, 240};
/// The book sits lower than other pop-ups, so that its cross stays clear of the clock and the fairy in the games'
/// top corner on the narrowest screens.
constexpr float bookDrop = 34;

void addStep(Widget& row, const Step& step) {
    Plate& card = addPlate(row, centered({}, stepSize), cardPlate());
    Plate& scene = addPlate(card, at(Anchor::Top, {0, -10}, illustrationSize), {.color = step.sky, .corner = 18});
    addPicture(scene, centered({}, Vec2(illustrationSize.y)), "fx/glow", white.withAlpha(0.8f));
    for (const Piece& piece : step.pieces) {
        PictureBox& picture = addPicture(scene, centered(piece.at, Vec2(piece.size)), pictureOf(piece));
        picture.node().localRotation = turnAbout(axis::forward, piece.turn);
        sway(picture,
             {.bob = piece.bob, .drift = piece.drift, .rock = piece.rock, .pulse = piece.pulse, .period = 1.8f});
    }
    addLabel(card, band(Anchor::Bottom, 10, 96, 14), step.text, inkText(25));
}

}  // namespace

TutorialBook::TutorialBook(std::string_view table, std::string finishText, std::function<void()> onFinish)
    : Popup("Cara Bermain", bookSize) {
    panel().layout.offset.y = -bookDrop;
    for (const Page& page : loadTable<std::vector<Page>>(table)) {
        Grid& row = addGrid(panel(), at(Anchor::Top, {0, -56}, {}), Grid::oneRow, stepSize, {16, 0});
        for (const Step& step : page.steps) addStep(row, step);
        pages_.emplace_back(row);
        titles_.push_back(page.title);
    }
    const Layout forward = at(Anchor::BottomRight, {-36, 28}, {260, 88});
    previous_ = addButton(panel(), at(Anchor::BottomLeft, {36, 28}, forward.size),
                          {"Kembali", "ui/icon/back", theme().secondary}, [this] { turnTo(page_ - 1); });
    next_ = addButton(panel(), forward, {"Lanjut", "ui/icon/next", palette::orange}, [this] { turnTo(page_ + 1); });
    addCloseButton().onClick = onFinish;
    finish_ = addButton(panel(), forward, {std::move(finishText), "ui/icon/play"}, std::move(onFinish));
    previous_->sound = next_->sound = "sound/page";
    pageNumber_ = addLabel(panel(), at(Anchor::Bottom, {0, 48}, {160, 48}), "", inkText(30));
}

void TutorialBook::onEnable() {
    Popup::onEnable();
    turnTo(0);
}

void TutorialBook::turnTo(int page) {
    const int last = int(pages_.size()) - 1;
    page_ = std::clamp(page, 0, last);
    for (int i = 0; i <= last; ++i) pages_[i]->show(i == page_);
    float delay = 0;
    for (Node* step : pages_[page_]->node().children()) popIn(step->get<Widget>(), std::exchange(delay, delay + 0.08f));
    title->setText(titles_[page_]);
    pageNumber_->setText("{} / {}", page_ + 1, last + 1);
    pageNumber_->show(last > 0);
    previous_->show(page_ > 0);
    next_->show(page_ < last);
    finish_->show(page_ == last);
}

void TutorialBook::flyAway() {
    playSound("sound/whoosh");
    run(tween({0.5f, Ease::InBack}, [this](float t) {
        panel().swell = 1 - 0.8f * t;
        opacity = clamp01(1 - t);
    }));
}

}  // namespace rz::minigames
