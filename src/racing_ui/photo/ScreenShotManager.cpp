/*
 * Takes a photo of the screen without its controls, previews it as a tilted print, saves it and
 * records the badge. takePhoto() drives all this as one routine, while the notices for saving,
 * sharing and the photo contest stand apart from it. The preview panel holds both the print and
 * the save report, so hiding the panel ends the whole preview.
 */
#include "racing_ui/photo/ScreenShotManager.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/routine/Wait.h"
#include "engine/storage/Folders.h"
#include "photo/EventBanner.h"
#include "racing/store/SavedScripts.h"
#include "widgets/Basics.h"

namespace rz::racing {
namespace {

constexpr int photoBadge = 0;
constexpr float previewSeconds = 1, printScale = 0.72f;

}  // namespace

ScreenShotManager::ScreenShotManager() {
    paneltexturepreview = add<Veil>("paneltexturepreview", fill());
    Plate& print = addPlate(*paneltexturepreview, fill({-20, -20}, {0, 60}), {.corner = 14, .shadow = true});
    print.node().localRotation = turnAbout(axis::forward, 3);
    texturepreview = addPicture(print, fill({20, 20}), {});
    PopUpAfterSave = paneltexturepreview->add<photo::SavedNotice>("PopUpAfterSave", fill());
    paneltexturepreview->hide();

    PopUpSave = addNotice(*this, "PopUpSave", "Galeri", "prop/framed-picture",
                          fmt::format("Setiap fotomu disimpan di album {}pada galeri.", photo::album));
    PopUpShare = addNotice(*this, "PopUpShare", "Bagikan", "prop/love-letter",
                           "Minta Ayah atau Bunda membagikan fotomu dari galeri, ya!");
    // Both notices must exist by now, since the loop takes plain pointers from their references.
    for (Notice* notice : {PopUpSave.get(), PopUpShare.get()})
        notice->addChoice({"Oke", "ui/icon/check"}, [this] { closePopup(); }).answersBack = true;

    bannerGO = addNotice(*this, "bannerGO", "Lomba Foto", {}, "Ikutkan foto juaramu!");
    bannerGO->addChoice({"Ikut Yuk!", "prop/camera-with-flash"}, [this] { HyperlinkBanner(); });
    bannerGO->addCloseButton();
    photo::readyShutter();
}

Button& ScreenShotManager::addShutter(Widget& parent, Layout place) {
    return addIconButton(parent, "Jepret", place, "prop/camera-with-flash", palette::green,
                         [this] { TakingScreenShot(); });
}

void ScreenShotManager::closePopup() const {
    PopUpSave->hide();
    PopUpShare->hide();
    PopUpAfterSave->hide();
}

void ScreenShotManager::showControls(bool shown) const {
    for (const Ref<Widget>& control : UIHideWhenCaptures) control->show(shown);
}

// The order matters: the controls go first and get time to leave the screen, and the preview opens
// only after the grab, or either would be in the picture.
Routine ScreenShotManager::takePhoto() {
    showControls(false);
    co_await seconds(photo::secondsBeforeGrab);
    const photo::Photo ss = co_await photo::capture(*this);
    texturepreview->picture = ss.picture;
    co_await seconds(photo::secondsAfterGrab);

    showControls(true);
    paneltexturepreview->show();
    Node& print = *texturepreview->node().parent();
    // The last photo left the print at 0.72 of its size, so it starts from full size again before
    // it shrinks.
    print.localScale = Vec3(1);
    // Started without waiting, so the print shrinks while the photo is being saved.
    run(scaleTo(print, {printScale, printScale, 1}, {0.3f, Ease::OutBack}));
    const bool saved = co_await ss.saveToAlbum();
    PopUpAfterSave->report(saved);
    // Bad news takes longer to read.
    co_await seconds(saved ? previewSeconds : 3 * previewSeconds);

    store().badgesList[photoBadge].badgeProgress = 1;
    store().saveData();
    backToAR();
}

// Without a banner the notice is left as it was. The link is stored before the notice is shown,
// because its button opens whatever urlHyperlink holds at the press. A banner that comes without a
// picture stays hidden.
Routine ScreenShotManager::GetBanner() {
    const auto banner = co_await photo::fetchEventBanner();
    if (!banner) co_return;
    urlHyperlink = banner->link;
    bannerGO->picture->picture = banner->picture;
    bannerGO->show(banner->picture != nullptr);
}

void ScreenShotManager::HyperlinkBanner() const { application().openLink(urlHyperlink); }

// The name carries the size and the time to the second, as in "screen_1080x1920_" and then the
// time. Hyphens stand between hours, minutes and seconds because Windows allows no colon in a file
// name.
std::string ScreenShotManager::ScreenShotName(int width, int height) {
    return fmt::format("{}/screenshots/screen_{}x{}_{}.png", folders().data.string(), width, height,
                       wallClock().now().format("yyyy-MM-dd_HH-mm-ss"));
}

}  // namespace rz::racing
