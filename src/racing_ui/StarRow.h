#pragma once

#include "widgets/Basics.h"

namespace rz::racing {

/// Three sockets, the middle one larger, with a star in the first `earned` of them. Returns those stars.
inline std::vector<Ref<Widget>> addStarRow(Widget& parent, Layout place, int earned) {
    Widget& row = parent.addGroup("stars", place);
    const float side = place.size.y;
    std::vector<Ref<Widget>> stars;
    for (const Layout& socket : {at(Anchor::BottomLeft, {}, Vec2(side * 0.8f)), centered({}, Vec2(side)),
                                 at(Anchor::BottomRight, {}, Vec2(side * 0.8f))}) {
        addPicture(row, socket, "prop/star", black.withAlpha(0.25f));
        if (std::ssize(stars) < earned) stars.emplace_back(row.add<PictureBox>("star", socket, "prop/star"));
    }
    return stars;
}

}  // namespace rz::racing
