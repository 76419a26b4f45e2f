#pragma once

#include "widgets/Popup.h"

namespace rz {

/// Hopping stars over a veil, with a line of text, while the game waits for something. It starts hidden.
class Waiting : public Veil {
public:
    explicit Waiting(std::string text);

    Ref<Label> text;

private:
    void update() override;

    std::vector<Ref<Widget>> stars_;
};

}  // namespace rz
