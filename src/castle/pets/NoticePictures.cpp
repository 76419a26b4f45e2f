/*
 * Puts two pictures with a sign between them and a caption below into a notice, in place of its
 * own picture, and captions them with a pet's name and kind.
 */
#include "castle/pets/NoticePictures.h"

#include "castle/store/PrincessSaveManager.h"
#include "records/cards/CastleCards.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {

PicturePair addPicturePair(Notice& notice, PictureRef between) {
    constexpr float top = 50, side = 152, captionHeight = 42;
    Widget& pair = notice.panel().addGroup("Pictures", at(Anchor::Top, {0, -top}, {460, side}));
    PicturePair pictures{addPicture(pair, at(Anchor::Left, {}, {side, side}), {}),
                         addPicture(pair, at(Anchor::Right, {}, {side, side}), {}),
                         addLabel(notice.panel(), band(Anchor::Top, -top - side, captionHeight, 40), "",
                                  inkText(28).colored(palette::purple).onOneLine())};
    // The caption starts 50 + 152 = 202 below the panel's top; the panel grows by its 42 and the
    // text shifts by as much to make room.
    notice.panel().layout.size.y += captionHeight;
    notice.text->layout.offset.y -= captionHeight;
    sway(addPicture(pair, centered({}, {84, 84}), std::move(between)), {.rock = 8, .pulse = 0.1f, .period = 0.9f});
    sway(*pictures.after, {.bob = 6, .period = 1.2f});
    addTwinkle(pair, fill());
    notice.picture->hide();
    return pictures;
}

void PicturePair::namePet(int petID) const {
    const auto& pets = store().PSD->ListDetailPet;
    // An ID outside the list gives an empty name, so the caption falls back to the kind; a name
    // equal to the kind is not written twice.
    const std::string name = petID >= 0 && petID < std::ssize(pets) ? pets[petID].PetName : "";
    const std::string kind = petKind(petID);
    caption->setText(name.empty() || name == kind ? kind : fmt::format("{} · {}", name, kind));
}

}  // namespace rz::castle
