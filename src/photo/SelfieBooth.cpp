#include "photo/SelfieBooth.h"

#include "engine/animation/Tween.h"
#include "engine/routine/Wait.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::photo {
namespace {

constexpr float grabbedPreviewWidth = 900;
/// The editing page is stacked from the bottom of the upright screen: the buttons, the tray, the hint, and above them
/// the photo, as large as the rest leaves it and touched by none of them.
constexpr float edge = 20, bottomMargin = 24, gap = 14;
constexpr float buttonHeight = 120, retakeWidth = 210, saveWidth = 260, trayHeight = 124, hintHeight = 76;
constexpr float trayBottom = bottomMargin + buttonHeight + gap, hintBottom = trayBottom + trayHeight + gap;
constexpr float photoBelow = hintBottom + hintHeight + gap, photoAbove = 24;

}  // namespace

SelfieBooth::SelfieBooth(std::vector<SelfieTheme> looks, const std::string& table, std::function<void()> back)
    : themes(std::move(looks)) {
    add<ColorBox>("wall", fill(), theme().ink);
    facemask = add<FaceMask>("FaceMask", windowPlace);
    for (const SelfieTheme& look : themes) {
        dekorasi_.emplace_back(addBackdrop(*this, look.frame));
        dekorasi_.back()->hide();
    }
    addTwinkle(*this, band(Anchor::Center, 520, 220));
    addCameraPage(std::move(back));
    addEditPage(table);
    popupSuccess_ = add<SavedNotice>("PopupSuccess", fill());
    readyShutter();
}

void SelfieBooth::addCameraPage(std::function<void()> back) {
    championSelfieUI = addGroup("championSelfieUI");
    addBackButton(*championSelfieUI, std::move(back));
    shutter = sway(addIconButton(*championSelfieUI, "Jepret", centered({0, -530}, {156, 164}), "prop/camera-with-flash",
                                 palette::green, [this] { TakingScreenShotChampionSelfie(); }),
                   {.pulse = 0.03f, .period = 1.4f});
}

void SelfieBooth::addEditPage(const std::string& table) {
    editPage_ = addGroup("championSelfieEditUI");
    editPage_->touchable = true;
    addBackdrop(*editPage_, table);
    // As large as the screen and scaled down, so that it fills the screen exactly for the last grab.
    Widget& print = editPage_->addGroup("print");
    addPlate(print, fill({-16, -16}), {.corner = 14, .shadow = true});
    preview_ = print.add<PictureBox>("championSelfietexturepreview", fill(), PictureRef());
    preview_->fit = PictureBox::Fit::Stretch;

    tools = editPage_->addGroup("tools");
    editor_ = print.add<ZoomRotate>("Foto", fill());
    // The bin stands at the row's end with a gap on either side, so that a sticker can be thrown in without a button
    // under it; the retake button lies halfway between it and the save button. Retaking is the way back, and the back
    // key's too: a back button in the corner would cover the photo.
    editor_->BinSampah = tools->add<PictureBox>(
        "BinSampah", at(Anchor::BottomLeft, {edge, bottomMargin}, Vec2(buttonHeight)), "prop/wastebasket");
    addButton(*tools, at(Anchor::Bottom, {(buttonHeight - saveWidth) / 2, bottomMargin}, {retakeWidth, buttonHeight}),
              {"Ulangi", "ui/icon/retry", theme().secondary}, [this] { backToCamera(); })
        .answersBack = true;
    addButton(*tools, at(Anchor::BottomRight, {-edge, bottomMargin}, {saveWidth, buttonHeight}),
              {"Simpan", "ui/icon/download"}, [this] { SavePicture(); });
    for (const SelfieTheme& look : themes) {
        trays_.emplace_back(tools->add<StickerTray>(look.key, band(Anchor::Bottom, trayBottom, trayHeight, edge),
                                                    look.stickers, *editor_));
        trays_.back()->hide();
    }
    editPage_->hide();
}

Hint& SelfieBooth::addDecoratingHint() {
    Hint& hint = tools->add<Hint>("NotifHias", band(Anchor::Bottom, hintBottom, hintHeight, edge),
                                  "prop/backhand-index-pointing-up", "Tarik stiker ke atas untuk menghias fotomu!");
    // Gone, it would leave a hole between the photo and the tray.
    hint.stays = true;
    return hint;
}

void SelfieBooth::Decoration(std::string_view key) {
    const auto chosen = std::ranges::find(themes, key, &SelfieTheme::key);
    if (chosen == themes.end()) return;
    for (std::size_t i = 0; i < themes.size(); ++i) {
        dekorasi_[i]->show(&themes[i] == &*chosen);
        trays_[i]->show(dekorasi_[i]->shown());
    }
    facemask->faceMask->picture = chosen->facePaint;
    facemask->headwear->picture = chosen->headwear;
}

void SelfieBooth::backToCamera() {
    editor_->Destroyallsticker();
    editPage_->hide();
    championSelfieUI->show();
    facemask->advice->show();
}

Routine SelfieBooth::sizeForEditing(float seconds) {
    const float height = size().y - photoBelow - photoAbove;
    return sizePreview(std::min(height, (size().x - 2 * edge) * size().y / size().x), (photoBelow - photoAbove) / 2,
                       seconds);
}

Routine SelfieBooth::sizePreview(float height, float y, float seconds) {
    Node& print = *preview_->node().parent();
    const Timing timing{seconds, Ease::Out};
    run(moveTo(print, {0, y, 0}, timing));
    co_await scaleTo(print, {Vec2(height / size().y), 1}, timing);
}

Routine SelfieBooth::shoot() {
    championSelfieUI->hide();
    facemask->advice->hide();
    co_await seconds(secondsBeforeGrab);
    preview_->picture = (co_await capture(*this)).picture;
    co_await seconds(secondsAfterGrab);
    editPage_->show();
    run(sizeForEditing(0.35f));
    decorating();
}

Routine SelfieBooth::save() {
    editor_->hideXbtn();
    editor_->setEnabled(false);
    addGroup("shield").touchable = true;
    facemask->ChangeScene();
    tools->hide();
    run(sizePreview(size().y, 0, secondsBeforeGrab / 2));
    co_await seconds(secondsBeforeGrab);

    const Photo photo = co_await capture(*this);
    preview_->picture = photo.picture;
    editor_->hide();
    // No wider than the screen, which would crop it.
    const float width = std::min(grabbedPreviewWidth, size().x - 2 * edge);
    co_await sizePreview(width * size().y / size().x, 0, secondsAfterGrab);
    run(sizeForEditing(0.4f));
    popupSuccess_->report(co_await photo.saveToAlbum());
    saved();
}

}  // namespace rz::photo
