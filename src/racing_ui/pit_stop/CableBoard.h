#pragma once

#include "engine/core/Signal.h"
#include "racing_ui/pit_stop/CableLook.h"
#include "widgets/DragItem.h"

namespace rz::racing {

enum class PuzleType { Kid, Parent };

/// A movable piece. It rests on a slot or, until it is first placed, in its tray box.
class piceseScript : public DragItem {
public:
    piceseScript(int pieceID, const ScriptCable& solved, Color color);

    const int pieceID;
    const ScriptCable solved;
    CableLook& look;
    std::optional<IVec2> slot;

private:
    // By keys or pad: one press lifts the piece, steps carry it from slot to slot, and another press drops it.
    bool takesFocus() const override { return !locked; }
    void onSubmit() override;
    bool onStep(IVec2 direction) override;
    void update() override;
    Vec3 hoverPosition() const;
    void endHover();

    std::optional<IVec2> hover_;  ///< the slot over which keys or pad hold it
};

/// The child's board or the parent's: slots between a start and an end piece, over a tray of pieces.
class CableBoard : public Widget {
public:
    static constexpr Vec2 fullSize{612, 500};

    explicit CableBoard(PuzleType type);

    Signal<> piecePlaced;

    /// Takes away what was there and puts the pieces of this layout into the tray.
    void deal(const PuzzleBehaviour& layout);
    void clear();
    /// Puts every piece back into the tray.
    void ResetPiece();
    /// Puts four pieces where they belong.
    void Hint();
    void setCanMovePiece(bool can);

    const std::vector<Ref<piceseScript>>& pieces() const { return pieces_; }
    int piecesLeft() const;
    /// The cables that the flow from the start piece reaches, in order. The end piece may be the last.
    std::vector<Ref<CableLook>> flow() const;
    bool isEnd(const CableLook& look) const { return end_ == &look; }

private:
    void addSlots();
    void addPiece(const ScriptCable& solved);
    bool drop(piceseScript& piece);
    void PlaceOnNode(piceseScript& piece, IVec2 slot);
    piceseScript* pieceOn(IVec2 slot) const;
    void PlaceInTray(piceseScript& piece);
    Vec2 trayBox(int pieceID) const;
    Color color() const { return puzzleType == PuzleType::Kid ? kidCable : parentCable; }
    std::string_view typeName() const { return puzzleType == PuzleType::Kid ? "Kid" : "Parent"; }

    PuzleType puzzleType;
    PuzzleBehaviour currentPuzzle;
    Ref<Widget> dealt_;
    Ref<CableLook> end_;
    std::vector<Ref<piceseScript>> pieces_;
};

}  // namespace rz::racing
