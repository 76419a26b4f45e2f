/*
 * Dresses the start scene with pictures placed by offset and size around the centre, and gives the
 * moving ones their own rhythm through sway. The title art goes on a parent of its own, so it can
 * be hidden while the valley stays.
 */
#include "shell/start/Scenery.h"

#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz {

void addValley(Widget& parent) {
    addBackdrop(parent, "start/valley");
    // The third number is the side of a square: {-300, 310, 190} puts a 190 by 190 cloud at (-300,
    // 310).
    for (const Vec3& cloud : {Vec3{-300, 310, 190}, Vec3{330, 290, 150}, Vec3{690, 330, 200}, Vec3{-700, 250, 160}})
        sway(addPicture(parent, centered(cloud, Vec2(cloud.z)), "start/cloud"), {.bob = 4, .drift = 46, .period = 14});
    sway(addPicture(parent, centered({560, 226}, {96, 128}), "start/balloon"),
         {.bob = 14, .drift = 12, .rock = 3, .period = 6});
    sway(addPicture(parent, centered({-570, -270}, {54, 54}), "prop/butterfly"),
         {.bob = 16, .drift = 40, .rock = 14, .period = 2.2f});
    addTwinkle(parent, centered({-480, 90}, {300, 320}));
}

void addTitleArt(Widget& parent) {
    sway(addPicture(parent, centered({0, 140}, {680, 350}), "start/logo"), {.bob = 6, .rock = 0.8f, .period = 4});
    sway(addPicture(parent, centered({-390, -185}, {460, 320}), "start/castle-friends"), {.bob = 3, .pulse = 0.008f});
    sway(addPicture(parent, centered({400, -205}, {460, 280}), "start/racing-friends"), {.bob = 2, .period = 0.5f});
}

}  // namespace rz
