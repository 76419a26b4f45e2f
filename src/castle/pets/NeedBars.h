#pragma once

#include "castle/pets/Needs.h"
#include "widgets/Bar.h"

namespace rz::castle {

/// A pet's three needs, each a bar with its icon, one under the other.
class NeedBars : public Widget {
public:
    explicit NeedBars(Vec2 rowSize, bool captioned = false);

    void showNeedsOf(const DetailPetInfo& pet);

private:
    std::vector<Ref<Bar>> bars_;
};

}  // namespace rz::castle
