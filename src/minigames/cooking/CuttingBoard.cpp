/*
 * Turns finger strokes into cuts through a food picture and then sends the pieces into a bowl.
 * put() lays down one whole piece; press, drag and release build a stroke, and finishStroke
 * replaces each piece it crosses with two halves. Cutting and clearing set a piece's restingPlace,
 * and the piece glides there by itself. Strokes cut only while sharp_ is set, from put() until
 * clear() begins.
 */
#include "minigames/cooking/CuttingBoard.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "minigames/frame/Feedback.h"
#include "widgets/Celebration.h"

namespace rz::cooking {
namespace {

constexpr Vec2 foodSize{300, 300}, bowlPlace{480, -70}, knifeRest{330, 10};
// Both halves move by partingGap, in opposite directions, so a cut opens 24 units wide.
constexpr float partingGap = 12, thickness = 8;
/// Further than this from the middle, the finger is clear of the food.
constexpr float clearOfFood = 215;

}  // namespace

/// Draws one slice of a picture, over a darker copy that gives it a thickness.
class Piece : public Widget {
public:
    Piece(PictureRef picture, Slice slice) : picture(std::move(picture)), slice(std::move(slice)) {}

    const PictureRef picture;
    const Slice slice;
    Vec3 restingPlace;

private:
    void update() override {
        // Covers a share of the remaining way each frame, 0.3 of it at 60 frames a second. The
        // clamp keeps a frame longer than 1/18 second from overshooting.
        node().localPosition = glm::mix(node().localPosition, restingPlace, clamp01(18 * deltaTime()));
    }
    void draw(const Brush& brush) override {
        // Drawn first and 8 units lower, so that it shows below the piece as its edge.
        drawAt(brush, {0, -thickness}, rgb(0xb08c84));
        drawAt(brush, {}, white);
    }
    void drawAt(const Brush& brush, Vec2 shift, Color tint) const {
        std::vector<Painter::Corner> corners;
        // Outline points are measured from the food's middle with y upwards, texture coordinates
        // from the top left corner: (-150, 150) becomes (0, 0) and the middle (0.5, 0.5). The
        // shift moves the corner but not its texture.
        for (const Vec2& point : slice.outline)
            corners.push_back({{point + shift, 0}, {0.5f + point.x / foodSize.x, 0.5f - point.y / foodSize.y}});
        brush.painter.polygon(picture.get(), brush.toClip, corners, brush.paint(tint));
    }
};

CuttingBoard::CuttingBoard() {
    touchable = true;
    board_ = addPicture(*this, centered(workplace + Vec2{-30, -6}, {680, 420}), "castle/kitchen/board");
    bowl_ = addGroup("scraps", centered(workplace + bowlPlace, {250, 250}));
    addPicture(*bowl_, fill(), "castle/kitchen/bowl/back");
    // Added between the back and the front of the bowl, so that the pieces seem to lie inside it.
    heap_ = bowl_->addGroup("heap", centered({0, 12}, {}));
    addPicture(*bowl_, fill(), "castle/kitchen/bowl/front");
    // Strokes and pieces are both measured in this group, whose origin is the middle of the
    // workplace.
    holder_ = addGroup("holder", centered(workplace, {}));
    juice_ = addSplash(*this, workplace);
    gleam_ = addPicture(*this, centered(workplace, {}), "castle/kitchen/gleam");
    // flash() gives it the length of a stroke and a shrinking height, which have nothing to do
    // with the picture's proportions.
    gleam_->fit = PictureBox::Fit::Stretch;
    knife_ = addPicture(*this, centered(workplace + Vec2{40, 20}, {170, 170}), "castle/farm/tools/Knife");
    knife_->node().localPosition = {knifeRest, 0};
    hint_ = addSwipeHint(*this, workplace + Vec2{0, -50});
    hint_->hide();
}

void CuttingBoard::put(const RecipeItem& item) {
    // Set before addPiece, which takes the picture from item_.
    item_ = item;
    sharp_ = true;
    popIn(addPiece(Slice::whole(*PictureRef(item.shownPicture()), foodSize), {}));
    playSound("sound/drop");
}

Piece& CuttingBoard::addPiece(Slice slice, Vec3 place) {
    Piece& piece = holder_->add<Piece>("Piece", centered({}, foodSize), item_.shownPicture(), std::move(slice));
    // Starting at its resting place, a piece stays put until a caller shifts restingPlace.
    piece.node().localPosition = piece.restingPlace = place;
    pieces_.emplace_back(piece);
    return piece;
}

void CuttingBoard::update() {
    // Nothing else says how many pieces are enough, so the hand comes back for as long as there are too few.
    constexpr float patience = 2;
    secondsSinceCut_ += deltaTime();
    // An uncut food shows the hand at once; after a cut it returns when 2 seconds pass without
    // another.
    hint_->show(sharp_ && (pieceCount() == 1 || secondsSinceCut_ > patience));
}

void CuttingBoard::onPress(const Touch& touch) {
    strokeStart_ = finger_ = holder_->toLocal(touch.position);
    knife_->node().localPosition = {finger_, 0};
}

void CuttingBoard::onDrag(const Touch& touch) {
    // Children saw to and fro without lifting the finger, so turning back ends a stroke, as does leaving the food.
    const Vec2 now = holder_->toLocal(touch.position);
    // A negative product means the finger moves against its stroke. From -100 to 50 and back to 30
    // gives -20 * 150, so the stroke ends at 50 and the next starts there. Right after that the
    // product is 0, which leaves the new direction free.
    if (glm::dot(now - finger_, finger_ - strokeStart_) < 0) finishStroke(finger_);
    finger_ = now;
    knife_->node().localPosition = {finger_, 0};
    // The corners of an uncut food lie about 212 from the middle, just inside this limit. Out here
    // the start of the stroke follows the finger, so a new cut begins where it comes back in.
    if (glm::length(now) > clearOfFood) finishStroke(now);
}

void CuttingBoard::onRelease(const Touch& touch, bool) {
    finishStroke(holder_->toLocal(touch.position));
    knife_->run(moveTo(knife_->node(), {knifeRest, 0}, {0.15f, Ease::Out}));
}

void CuttingBoard::finishStroke(Vec2 to) {
    // Moved on even when nothing can be cut, so an old start never stretches into a later stroke.
    const Vec2 from = std::exchange(strokeStart_, to);
    if (!sharp_) return;
    const int before = pieceCount();
    // Walks through a copy, because the loop adds to and erases from pieces_. Fresh halves are
    // therefore not cut again by the same stroke.
    for (const Ref<Piece>& piece : std::vector(pieces_)) {
        // Cuts where the piece is bound for, even if it is still gliding there.
        const Vec3 place = piece->restingPlace;
        auto parts = piece->slice.cut(from - Vec2(place), to - Vec2(place));
        if (!parts) continue;
        // The stroke turned a quarter to the left: a cut straight up, from (0, 0) to (0, 100),
        // gives (-12, 0).
        const Vec3 toTheLeft = partingGap * glm::normalize(Vec3{from.y - to.y, to.x - from.x, 0});
        // Both halves start at the old place, so they seem joined and then drift apart.
        addPiece(std::move(parts->first), place).restingPlace += toTheLeft;
        addPiece(std::move(parts->second), place).restingPlace -= toTheLeft;
        // One splash serves the whole stroke, at the last piece that was cut.
        juice_->node().localPosition = place + Vec3(piece->slice.middle(), 0);
        std::erase(pieces_, piece);
        piece->node().destroy();
    }
    if (pieceCount() == before) return;
    secondsSinceCut_ = 0;
    playSound("sound/chop", 1, decorRng().uniform(0.9f, 1.15f));
    splash(*juice_, item_.color);
    flash(from, to);
}

void CuttingBoard::flash(Vec2 from, Vec2 to) {
    const Vec2 stroke = to - from;
    gleam_->node().localPosition = {from + stroke / 2.f, 0};
    gleam_->node().localRotation = turnAbout(axis::forward, glm::degrees(std::atan2(stroke.y, stroke.x)));
    // The length is captured by value because the stroke is gone when the tween runs. A stroke of
    // 200 grows to 260 while its height falls from 34 to 0, and the board dips to 0.985 and comes
    // back to 1.
    run(tween({0.3f, Ease::Out}, [this, length = glm::length(stroke)](float t) {
        gleam_->layout.size = {length * (1 + 0.3f * t), 34 * (1 - t)};
        board_->swell = 1 - 0.015f * std::sin(t * pi);
    }));
}

Routine CuttingBoard::clear(float duration) {
    constexpr float heapScale = 0.36f;
    // No cut may change pieces_ from here on, as the loop below waits between pieces and
    // hopSeconds relies on their count.
    sharp_ = false;
    playSound("sound/right");
    co_await seconds(duration / 4);
    // Half of the time is shared among the pieces, with a quarter before and after. With 2 seconds
    // and 5 pieces, one hops every 0.2 seconds.
    const float hopSeconds = duration / 2 / float(pieceCount());
    for (const Ref<Piece>& piece : pieces_) {
        piece->node().setParent(heap_->node(), Node::Keep::LocalPlace);
        // The local numbers survive the change of parent, so the bowl's offset is taken off: (0,
        // 0) becomes (-480, 70). The piece then starts its hop about where it lay.
        piece->node().localPosition -= Vec3(bowlPlace, 0);
        const Vec2 spot{decorRng().uniform(-48, 48), decorRng().uniform(-12, 10)};
        // A piece's origin is the middle of the whole food, not of the slice. Taking off the
        // scaled middle brings the slice itself to the spot.
        piece->restingPlace = {spot - piece->slice.middle() * heapScale, 0};
        run(scaleTo(piece->node(), Vec3(heapScale), {0.2f}));
        playSound("sound/pop", 0.6f, decorRng().uniform(0.9f, 1.3f));
        minigames::bump(*bowl_);
        co_await seconds(hopSeconds);
    }
    co_await seconds(duration / 4);
    // Drops the references only; the pieces stay in the heap as children of the bowl.
    pieces_.clear();
}

}  // namespace rz::cooking
