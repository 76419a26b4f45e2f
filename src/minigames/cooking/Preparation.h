#pragma once

#include "minigames/cooking/CuttingBoard.h"
#include "minigames/cooking/Utensil.h"

namespace rz::cooking {

/// A stretch of a cooking that the child plays until it is done.
class Station : public Widget {
public:
    virtual bool done() const = 0;
};

/// Ingredients go onto the board one at a time, in any order, and are cut there.
class CuttingStation : public Station {
public:
    explicit CuttingStation(const ListMenu& recipe);

    bool done() const override { return left_ == 0; }

private:
    bool PlaceResource(const RecipeItem& item);
    Routine cutUp();

    const ListMenu& recipe_;
    Ref<CuttingBoard> Talenan;
    Ref<DragGuide> guide_;
    int left_;
    bool AdaIsinya = false;  ///< the board is taken, until it has been cleared
};

/// Ingredients go into the pot, the bowl or the blender.
class MixingStation : public Station {
public:
    explicit MixingStation(const ListMenu& recipe);

    bool done() const override { return left_ == 0 && phase2Done; }

private:
    Routine pour(RecipeItem item);
    void DoneTuangSusu() { phase2Done = true; }

    Ref<Utensil> utensil_;
    int left_;
    bool phase2Done = true;  ///< off while milk is being poured, which alone is waited for
};

}  // namespace rz::cooking
