#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/Widget.h"

namespace rz::racing {

struct HelmetLook {
    std::string name;  ///< says which era opens it: "Now", "Future", or neither for one that is always there
    std::string caption, picture;
    Color visor;
    RZ_FIELDS(name, caption, picture, visor)
};

/// A helmet with a visor that swings up. It is as large as `photo::headwearPlace`, or of that shape.
class Helmet : public Widget {
public:
    explicit Helmet(HelmetLook look);

    const HelmetLook look;
    bool buka = false;  ///< the visor is up, or on its way

private:
    void update() override;

    Ref<Widget> visor_;
    float raised_ = 0;
};

}  // namespace rz::racing
