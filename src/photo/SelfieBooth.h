#pragma once

#include "engine/core/Fields.h"
#include "photo/Hint.h"
#include "photo/Photo.h"
#include "photo/face/FaceMask.h"
#include "photo/stickers/StickerTray.h"

namespace rz::photo {

/// One look of the selfie. All but the first two are pictures.
struct SelfieTheme {
    std::string key, caption;
    std::string icon, frame, facePaint, headwear;
    std::vector<std::string> stickers;
    RZ_FIELDS(key, caption, icon, frame, facePaint, headwear, stickers)
};

/// The champion selfie of both worlds: a camera page, then a page where the photo gets its stickers. A world's manager
/// derives from it, and says what follows the save.
class SelfieBooth : public Widget {
public:
    /// The shutter button.
    void TakingScreenShotChampionSelfie() { run(shoot()); }
    /// The save button.
    void SavePicture() { run(save()); }

protected:
    SelfieBooth(std::vector<SelfieTheme> themes, const std::string& table, std::function<void()> back);

    const std::vector<SelfieTheme> themes;
    Ref<FaceMask> facemask;
    Ref<Widget> championSelfieUI, shutter;
    /// The editing page's controls.
    Ref<Widget> tools;

    /// The one that explains the stickers, on the editing page.
    Hint& addDecoratingHint();
    /// Shows that theme's frame, mask and stickers, and no other's. An unknown key changes nothing.
    void Decoration(std::string_view key);

    /// The editing page has opened.
    virtual void decorating() {}
    /// The player has been told whether the photo is in the album.
    virtual void saved() = 0;

private:
    void addCameraPage(std::function<void()> back);
    void addEditPage(const std::string& table);
    void backToCamera();
    Routine shoot();
    Routine save();
    /// Large and whole above the editing page's controls, which stay clear of it.
    Routine sizeForEditing(float seconds);
    Routine sizePreview(float height, float y, float seconds);

    std::vector<Ref<Widget>> dekorasi_, trays_;
    Ref<Widget> editPage_;
    Ref<PictureBox> preview_;
    Ref<ZoomRotate> editor_;
    Ref<SavedNotice> popupSuccess_;
};

}  // namespace rz::photo
