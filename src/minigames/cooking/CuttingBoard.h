#pragma once

#include "minigames/cooking/KitchenParts.h"
#include "minigames/cooking/ListMenu.h"
#include "minigames/cooking/Slicing.h"

namespace rz::cooking {

class Piece;

/// The board and its knife. A swipe anywhere on this widget cuts what lies there along the stroke.
class CuttingBoard : public Widget {
public:
    CuttingBoard();

    void put(const RecipeItem& item);
    int pieceCount() const { return int(pieces_.size()); }
    /// Lets the pieces hop into the bowl beside the board. The board is empty when the time is over.
    Routine clear(float duration);

private:
    void update() override;
    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch, bool) override;
    bool wantsDrag(Vec2) const override { return true; }

    void finishStroke(Vec2 to);
    Piece& addPiece(Slice slice, Vec3 place);
    void flash(Vec2 from, Vec2 to);

    Ref<Widget> board_, holder_, knife_, hint_, bowl_, heap_;
    Ref<PictureBox> gleam_;
    Ref<ParticleView> juice_;
    std::vector<Ref<Piece>> pieces_;
    RecipeItem item_;
    Vec2 strokeStart_, finger_;
    float secondsSinceCut_ = 0;
    bool sharp_ = false;
};

}  // namespace rz::cooking
