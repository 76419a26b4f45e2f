#include "photo/Photo.h"

#include "device/gallery/Gallery.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/routine/Background.h"
#include "engine/routine/Wait.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Written.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"

namespace rz::photo {
namespace {

Routine fadeAway(Ref<Widget> flash) {
    co_await tween({0.45f, Ease::In}, [&](float t) { flash->opacity = 1 - t; });
    flash->node().destroy();
}

}  // namespace

Task<bool> Photo::saveToAlbum() const {
    return written(saveToGallery(album, wallClock().now().format("yyyyMMddHHmmss") + ".png", png));
}

void readyShutter() {
    graphics().smoothNextFrame();
    graphics().keepForGrab(Image(IVec2(screen().area().size())));
}

Task<Photo> capture(Ref<Widget> screen) {
    graphics().smoothNextFrame();
    co_await endOfFrame();
    Image grab = graphics().grabScreen();

    playSound("sound/shutter");
    auto& flash = screen->add<ColorBox>("flash", fill(), white);
    flash.run(fadeAway(flash));
    // Packing a screenful takes about a tenth of a second, which the flash fills instead of a frame that stands still.
    // The grab comes back for the picture, since copying a screenful would hold up the shutter's frame again, and
    // memory for the next grab comes with it.
    auto [pixels, png, spare] = co_await background().run([grab = std::move(grab)]() mutable {
        Bytes packed = grab.encodeOpaquePng();
        Image spare(grab.size);
        return std::tuple(std::move(grab), std::move(packed), std::move(spare));
    });
    graphics().keepForGrab(std::move(spare));
    replaceFileSoon(folders().cache / "shared img.png", [png] { return png; });
    co_return Photo{.picture = PictureRef(std::move(pixels)), .png = std::move(png)};
}

void SavedNotice::report(bool saved) {
    node().destroyChildren();
    if (saved) addConfetti(*this);
    Plate& card = addPlate(*this, at(Anchor::Bottom, {0, 50}, {620, 150}), panelPlate());
    addPicture(card, at(Anchor::Left, {30, 2}, {96, 96}), saved ? "prop/framed-picture" : "prop/crying-face");
    addLabel(card, fill({86, 22}, {56, 2}),
             saved ? "Hore! Fotomu tersimpan di galeri." : "Maaf, fotomu gagal disimpan. Galeri mungkin penuh.",
             inkText(34));
    show();
    popIn(card);
    playSound(saved ? "sound/reward" : "sound/wrong");
}

}  // namespace rz::photo
