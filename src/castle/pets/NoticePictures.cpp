#include "castle/pets/NoticePictures.h"

#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {

PicturePair addPicturePair(Notice& notice, PictureRef between) {
    constexpr float side = 152;
    Widget& pair = notice.panel().addGroup("Pictures", at(Anchor::Top, {0, -50}, {460, side}));
    PicturePair pictures{addPicture(pair, at(Anchor::Left, {}, {side, side}), {}),
                         addPicture(pair, at(Anchor::Right, {}, {side, side}), {})};
    sway(addPicture(pair, centered({}, {84, 84}), std::move(between)), {.rock = 8, .pulse = 0.1f, .period = 0.9f});
    sway(*pictures.after, {.bob = 6, .period = 1.2f});
    addTwinkle(pair, fill());
    notice.picture->hide();
    return pictures;
}

}  // namespace rz::castle
