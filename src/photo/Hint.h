#pragma once

#include "widgets/Plate.h"

namespace rz::photo {

/// A line of advice over the picture. It starts hidden, springs in when shown, and leaves again by itself unless it
/// `stays`.
class Hint : public Plate {
public:
    Hint(PictureRef icon, std::string text);

    bool stays = false;

private:
    void onEnable() override;
};

}  // namespace rz::photo
