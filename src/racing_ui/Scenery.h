#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/Widget.h"

namespace rz::racing {

/// A picture that lives in a scenery or acts in a story. It moves as the `SwayStyle` members of the same names say.
struct Actor {
    std::string picture;
    Vec2 at;  ///< from the middle
    float size = 100;
    bool mirrored = false;
    float turn = 0;
    Color tint = white;
    float bob = 0, drift = 0, rock = 0, pulse = 0, spin = 0, period = 2.4f;
    float travel = 0;  ///< units a second to the right; what leaves at one side comes back at the other
    RZ_FIELDS(picture, at, size, mirrored, turn, tint, bob, drift, rock, pulse, spin, period, travel)
};

void addActor(Widget& parent, const Actor& actor);

/// A backdrop with its moving things, from content/racing/hub/scenery.json: "garage", or an era's `look`.
/// It is always 1600 by 960; scale its node to show it smaller.
Widget& addScenery(Widget& parent, const std::string& name, bool withResidents = true);

}  // namespace rz::racing
