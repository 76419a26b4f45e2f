/*
 * Runs the screen where a child tries on helmets in the camera view and takes a photo. The
 * constructor lays out the fixed parts, and start then fills the carousel, making two helmets for
 * each open look: a small sample on the card and a large one on the face anchor. Centring a card
 * calls SelectHelm, which swaps the worn helmet and keeps the choice. On each update the state of
 * the mouth is handed to the worn helmet, which moves its own visor.
 */
#include "racing_ui/helmets/ChooseHelmet.h"

#include "engine/content/Table.h"
#include "engine/core/Text.h"
#include "photo/Hint.h"
#include "photo/face/FaceMask.h"
#include "racing/flow/SceneNames.h"
#include "racing/garage/WornHelmet.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/carousel/Menu.h"
#include "racing_ui/helmets/Helmet.h"
#include "racing_ui/photo/ScreenShotManager.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"
#include "widgets/Celebration.h"

namespace rz::racing {
namespace {

// The words may stand anywhere in the name. "Now" is tested first, so a name with both words
// depends on presentIsUnlock alone.
bool isOpen(const HelmetLook& look) {
    if (contains(look.name, "Now")) return store().presentIsUnlock;
    return !contains(look.name, "Future") || store().futureIsUnlock;
}

void addSample(Carousel::MenuItem& item, const HelmetLook& look) {
    addPlate(item, fill(), cardPlate(palette::ice));
    Widget& sample = item.addGroup("sample", centered({0, -8}, {160, 190}));
    addPicture(sample, centered({}, {110, 130}), "photo/stand-in/head");
    // Nothing here sets buka on a sample, so its visor stays down; only the worn helmet follows
    // the mouth.
    sample.add<Helmet>("helmet", fill(), look);
}

}  // namespace

ChooseHelmet::ChooseHelmet() {
    view_ = add<photo::Object3D>("Object3D", photo::windowPlace);
    addBackdrop(*this, "racing/helmets/locker");
    caption_ = addLabel(*this, centered({0, 520}, {300, 76}), "", outlinedText(48).onOneLine());
    controls_ = addGroup("controls");
    addBackButton(*controls_, [] { UIScript::instance->leaveFor(std::string(hubScene)); });
    controls_
        ->add<photo::Hint>("hint", centered({0, 400}, {520, 88}), "prop/face-with-open-mouth",
                           "Buka mulutmu untuk membuka kaca helm!")
        .show();
    // Comes last because the photo buttons need both view_ and controls_.
    addPhotoButtons();
}

void ChooseHelmet::addPhotoButtons() {
    auto& camera = add<ScreenShotManager>("ScreenShotManager", fill());
    // The buttons, the hint and later the carousel are children of controls_, so one entry covers
    // them all. The caption hangs on the screen itself and is not part of that group.
    camera.UIHideWhenCaptures = {controls_, view_->advice};
    camera.addShutter(*controls_, centered({270, -120}, {140, 146}));
    addIconButton(*controls_, "Galeri", centered({-284, -130}, {134, 140}), "prop/framed-picture", palette::blue,
                  [&camera] { camera.TrytoSave(); });
    addIconButton(*controls_, "Bagikan", centered({-284, 20}, {134, 140}), "prop/love-letter", palette::blue,
                  [&camera] { camera.TrytoShare(); });
}

void ChooseHelmet::start() {
    Carousel::Menu& menu =
        Carousel::addMenu(*controls_, "Helmets", centered({0, -512}, {710, 200}),
                          {.itemSize = {140, 150}, .distanceBetweenMenus = 0.6f, .centreOffset = 0.6f});
    for (const HelmetLook& look : loadTable<std::vector<HelmetLook>>("racing/helmets/helmets")) {
        // A closed look is skipped before either helmet is made, which keeps card numbers and
        // helms_ in step. If the second of three is closed, the third has number 1 in both.
        if (!isOpen(look)) continue;
        addSample(menu.addItem(look.name), look);
        helms_.emplace_back(view_->anchor3d->add<Helmet>("helm" + look.name, photo::headwearPlace, look));
        helms_.back()->hide();
    }
    // Set before startAt, so that the callback is in place for the first card to be centred.
    menu.onCentred = [this](int num) { SelectHelm(num); };
    menu.startAt(0);
}

void ChooseHelmet::SelectHelm(int num) {
    // Centring the helmet that is already worn neither pops it in nor saves it again. A number out
    // of range throws here, so the plain index below needs no check.
    if (helms_.at(num)->shown()) return;
    for (const Ref<Helmet>& helmet : helms_) helmet->hide();
    animhelm_ = helms_[num];
    popIn(*animhelm_);
    caption_->setText(animhelm_->look.caption);
    keepWornHelmet(animhelm_->look.name);
}

void ChooseHelmet::update() {
    // While no face is tracked, the visor keeps its last state instead of falling shut.
    if (animhelm_ && view_->tracking()) animhelm_->buka = view_->mouthOpen();
}

void buildHelmetScene(Node& scene) {
    addRacingScreen(scene, "music/selfie", Orientation::Portrait).add<ChooseHelmet>("ChooseHelmet", fill());
}

}  // namespace rz::racing
