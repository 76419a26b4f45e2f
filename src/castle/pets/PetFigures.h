#pragma once

#include "castle/cast/Cast.h"

namespace rz::castle {

/// All seven pets, as child and as adult, of which one shows at a time. It is the content kind "pets".
class PetFigures : public Component {
public:
    using Component::show;

    /// Takes the place of the figure that was showing.
    Figure& show(int petId, int petState) {
        node().destroyChildren();
        return node().make<Figure>("Figure", Character::pet(petId, petState));
    }
};

}  // namespace rz::castle
