#pragma once

#include "engine/core/Fields.h"
#include "widgets/Button.h"

namespace rz::racing {

/// What a turn of the wash is played with.
struct WashTool {
    std::string instruction;
    std::string picture, sound;
    std::string product, productPicture, praise;  ///< on the card that follows the turn
    RZ_FIELDS(instruction, picture, sound, product, productPicture, praise)
};

/// A widget that slides in from the side and out again. It starts hidden.
class Slide : public Widget {
public:
    Slide() { hide(); }
    void masuk();
    void keluar();

private:
    void slideTo(float x, bool entering);
};

/// The tool as it waits on the basin's edge. Only the cologne does anything when tapped.
class ToolStand : public Slide {
public:
    explicit ToolStand(const WashTool& tool);

    Ref<Button> button;
    /// A puff of scent toward the child.
    void spray();
};

class ProductCard : public Slide {
public:
    explicit ProductCard(const WashTool& tool);
};

}  // namespace rz::racing
