/*
 * Lets a player lay cable pieces from a tray onto a grid of slots, by dragging or by keys and pad.
 * Both ways end in drop(), which turns the piece's position into a slot and either places it or
 * refuses. A piece's slot is the one record of where it lies, empty while it is in the tray, and
 * pieceOn(), piecesLeft() and flow() all read it. deal() must come before Hint(), and new pieces
 * stay locked until setCanMovePiece(true).
 */
#include "racing_ui/pit_stop/CableBoard.h"

#include <span>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Interface.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"

namespace rz::racing {
namespace {

constexpr float cellSide = 96, trayHeight = -184, trayPitch = 95, sizeInTray = 0.88f;
constexpr Vec2 middleOfSlots{0, 42};
constexpr int hintedPieces = 4;
constexpr float hoverSwell = 1.15f, hoverEagerness = 20;
constexpr Vec2 hoverLift{10, 14};

// The grid is centred on middleOfSlots: slot (0, 0) lies at (-144, -54) and slot (3, 2) at (144,
// 138). Column -1 for the start piece and column 4 for the end piece work as well, at x = -240 and
// 240.
Layout placeOf(IVec2 cell) {
    return centered(middleOfSlots + (Vec2(cell) - Vec2(boardSlots - 1) / 2.f) * cellSide, Vec2(cellSide));
}

// The inverse of placeOf(), rounded to the nearest cell: (-110, -20) gives (0, 0). The result may
// lie off the board, so check it with isSlot().
IVec2 cellAt(Vec2 point) { return glm::round((point - middleOfSlots) / cellSide + Vec2(boardSlots - 1) / 2.f); }

std::vector<IVec2> allSlots() {
    std::vector<IVec2> slots;
    for (int y = 0; y < boardSlots.y; ++y)
        for (int x = 0; x < boardSlots.x; ++x) slots.emplace_back(x, y);
    return slots;
}

/// Gives a piece a new place of rest, and lets it fly there from where it is.
void settle(piceseScript& piece, Layout place) {
    // The local position counts from the layout's offset, so it is shifted by the difference to
    // keep the piece where it is seen. At offset (0, -184) and position (10, 150), a new offset of
    // (48, -54) makes the position (-38, 20), which is the same spot.
    piece.node().localPosition += Vec3(piece.layout.offset - place.offset, 0);
    piece.layout = place;
    piece.flyBack();
}

}  // namespace

piceseScript::piceseScript(int pieceID, const ScriptCable& solved, Color color)
    : pieceID(pieceID), solved(solved), look(add<CableLook>("cable", fill(), solved, color)) {
    locked = true;
}

void piceseScript::onSubmit() {
    if (!hover_) {
        // A piece from the tray starts over slot (0, 0).
        hover_ = slot.value_or(IVec2{});
        swell = hoverSwell;
        playSound("sound/tap");
        return onPickUp();
    }
    // The piece may still be gliding, and drop() reads the slot from its position, so it is put
    // there first. The lift of (10, 14) is well under half a cell of 96 and rounds to the same
    // slot.
    node().localPosition = hoverPosition();
    endHover();
    if (!onDrop()) flyBack();
}

bool piceseScript::onStep(IVec2 direction) {
    // A step off the board leaves the piece where it is, yet still answers true.
    if (hover_ && isSlot(*hover_ + direction)) *hover_ += direction;
    return hover_.has_value();
}

void piceseScript::update() {
    if (!hover_) return;
    if (carried()) return hover_.reset();
    // Losing the focus or being locked in mid-air sends the piece back to its last place of rest.
    if (locked || ui().focus.selected() != this) {
        endHover();
        return flyBack();
    }
    // The clamp keeps a slow frame from overshooting: from 0.05 seconds on, the piece arrives at
    // once.
    node().localPosition = glm::mix(node().localPosition, hoverPosition(), clamp01(hoverEagerness * deltaTime()));
}

Vec3 piceseScript::hoverPosition() const { return {placeOf(*hover_).offset + hoverLift - layout.offset, 0}; }

void piceseScript::endHover() {
    hover_.reset();
    swell = 1;
}

CableBoard::CableBoard(PuzleType type) : puzzleType(type) {
    const bool kid = type == PuzleType::Kid;
    addPicture(*this, fill(), kid ? "racing/pit/board-kid" : "racing/pit/board-parent");
    Plate& tab =
        addPlate(*this, at(Anchor::Top, {0, 30}, {280, 62}), buttonPlate(kid ? palette::orange : palette::blue));
    addPicture(tab, at(Anchor::Left, {10, 12}, {72, 72}), kid ? "prop/child" : "prop/woman");
    addLabel(tab, fill({48, 6}, {30, 3}), kid ? "Anak" : "Orang Tua", outlinedText(32).onOneLine());
    // What deal() adds goes into a group of its own, so clear() can destroy it and leave the
    // board's picture and tab.
    dealt_ = addGroup("Pieces");
}

void CableBoard::clear() {
    dealt_->node().destroyChildren();
    pieces_.clear();
}

void CableBoard::deal(const PuzzleBehaviour& layout) {
    clear();
    currentPuzzle = layout;
    rng().shuffle(currentPuzzle.puzzlePiece);  // or the tray would spell out the answer
    addSlots();
    dealt_->add<CableLook>("StartPoint", placeOf(layout.startPoint.cell), layout.startPoint, color());
    end_ = dealt_->add<CableLook>("EndPoint", placeOf(layout.endPoint.cell), layout.endPoint, color());
    for (const ScriptCable& solved : currentPuzzle.puzzlePiece) addPiece(solved);
    // Comes after the last addPiece(), because trayBox() centres the row by the final number of
    // pieces.
    ResetPiece();
}

/// The parent sees which slots the cable passes, and the child also how.
void CableBoard::addSlots() {
    for (const IVec2& cell : allSlots()) {
        const auto onRoute = std::ranges::find(currentPuzzle.puzzlePiece, cell, &ScriptCable::cell);
        const bool passed = onRoute != currentPuzzle.puzzlePiece.end();
        auto& slot = dealt_->add<PictureBox>(fmt::format("{}Slot{}{}", typeName(), cell.x, cell.y), placeOf(cell),
                                             "racing/pit/slot", passed ? white : rgb(0x7c88b4));
        if (passed && puzzleType == PuzleType::Kid) addCableTrace(slot, fill(), *onRoute);
    }
}

void CableBoard::addPiece(const ScriptCable& solved) {
    const int id = int(pieces_.size());
    auto& piece = dealt_->add<piceseScript>(fmt::format("{}Piece{}", typeName(), id), centered({}, Vec2(cellSide)), id,
                                            solved, color());
    piece.onPickUp = [this, &piece] {
        // The board itself comes forward too, so a piece carried past its edge stays above the
        // board's siblings.
        node().bringToFront();
        piece.node().bringToFront();
    };
    piece.onDrop = [this, &piece] { return drop(piece); };
    pieces_.emplace_back(piece);
}

Vec2 CableBoard::trayBox(int pieceID) const {
    // Six pieces stand from x = -237.5 to 237.5, 95 apart.
    return {(float(pieceID) - float(pieces_.size() - 1) / 2) * trayPitch, trayHeight};
}

void CableBoard::ResetPiece() {
    for (const auto& piece : pieces_) PlaceInTray(*piece);
}

void CableBoard::PlaceInTray(piceseScript& piece) {
    piece.slot.reset();
    settle(piece, centered(trayBox(piece.pieceID), Vec2(cellSide * sizeInTray)));
}

bool CableBoard::drop(piceseScript& piece) {
    playSound("sound/pipe-place");
    const IVec2 slot = cellAt(piece.layout.offset + Vec2(piece.node().localPosition));
    // An occupied slot refuses the piece, even if the occupant is the piece itself. It then flies
    // back, which in that case is to the same slot.
    if (piece.locked || !isSlot(slot) || pieceOn(slot)) return false;
    PlaceOnNode(piece, slot);
    return true;
}

void CableBoard::PlaceOnNode(piceseScript& piece, IVec2 slot) {
    // Set before the signal, so that listeners already count the piece as laid. PlaceInTray()
    // sends no signal.
    piece.slot = slot;
    settle(piece, placeOf(slot));
    piecePlaced();
}

void CableBoard::Hint() {
    std::vector<Ref<piceseScript>> chosen = pieces_;
    // The first piece is always chosen and the other three are drawn at random. Cutting to four
    // needs at least four pieces, which any route from CableRoute::layout() has, as it must cross
    // four columns.
    std::span others = std::span(chosen).subspan(1);
    rng().shuffle(others);
    chosen.resize(hintedPieces);
    for (const auto& piece : chosen) {
        // The two change places: they may well be alike, and then what was laid right stays right.
        if (piceseScript* inTheWay = pieceOn(piece->solved.cell))
            piece->slot ? PlaceOnNode(*inTheWay, *piece->slot) : PlaceInTray(*inTheWay);
        // Solved cells are all different, so a later piece never pushes out one that this loop has
        // already put right.
        PlaceOnNode(*piece, piece->solved.cell);
    }
    sparkle(*this);
}

void CableBoard::setCanMovePiece(bool can) {
    for (const auto& piece : pieces_) piece->locked = !can;
}

piceseScript* CableBoard::pieceOn(IVec2 slot) const {
    // An empty slot equals no cell, so pieces in the tray are never found.
    const auto found = std::ranges::find_if(pieces_, [&](const auto& piece) { return piece->slot == slot; });
    return found == pieces_.end() ? nullptr : found->get();
}

int CableBoard::piecesLeft() const {
    return int(std::ranges::count_if(pieces_, [](const auto& piece) { return !piece->slot; }));
}

std::vector<Ref<CableLook>> CableBoard::flow() const {
    // Both lists must stay in step, with the end piece at index 0, because followFlow() answers
    // with indexes into laid that are then used on looks.
    std::vector<ScriptCable> laid{currentPuzzle.endPoint};
    std::vector<Ref<CableLook>> looks{end_}, reached;
    for (const auto& piece : pieces_) {
        if (!piece->slot) continue;
        // Uses the slot where the piece lies now, not its solved cell, so pieces of the same shape
        // can stand in for each other.
        laid.push_back({*piece->slot, piece->solved.from, piece->solved.to});
        looks.emplace_back(piece->look);
    }
    for (const int index : followFlow(currentPuzzle.startPoint, laid)) reached.push_back(looks[index]);
    return reached;
}

}  // namespace rz::racing
