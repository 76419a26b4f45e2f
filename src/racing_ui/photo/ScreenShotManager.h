#pragma once

#include "photo/Photo.h"
#include "widgets/Popup.h"

namespace rz::racing {

/// The racing world's photo button, in either orientation. Add it over a camera scene's pages, filling the screen.
class ScreenShotManager : public Widget {
public:
    ScreenShotManager();

    /// What must not be in the photo.
    std::vector<Ref<Widget>> UIHideWhenCaptures;
    std::string urlHyperlink;

    /// The button that takes the photo, named "Jepret".
    Button& addShutter(Widget& parent, Layout place);

    /// Grabs the screen, shows the photo for a moment, saves it to the gallery and earns the photo badge.
    void TakingScreenShot() { run(takePhoto()); }
    void TrytoSave() const { PopUpSave->show(); }
    void TrytoShare() const { PopUpShare->show(); }
    void closePopup() const;
    void backToAR() const { paneltexturepreview->hide(); }

    /// Shows the photo campaign's banner if one is on.
    Routine GetBanner();
    void HyperlinkBanner() const;

    static std::string ScreenShotName(int width, int height);

private:
    Routine takePhoto();
    void showControls(bool shown) const;

    Ref<Widget> paneltexturepreview;
    Ref<PictureBox> texturepreview;
    Ref<photo::SavedNotice> PopUpAfterSave;
    Ref<Notice> PopUpSave, PopUpShare, bannerGO;
};

}  // namespace rz::racing
