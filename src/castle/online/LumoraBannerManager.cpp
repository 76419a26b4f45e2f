/*
 * Asks the parents for a star in about three of ten calls to openBanner, until they have once
 * tapped the button. That tap is kept in the prefs, so it also counts in later runs.
 */
#include "castle/online/LumoraBannerManager.h"

#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "shell/backend/Addresses.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::castle {

LumoraBannerManager::LumoraBannerManager()
    : BannerLumora(addNotice(*this, "BannerLumora", "Suka game ini?", "prop/glowing-star",
                             "Ayah dan Bunda, bantu kami dengan memberi bintang untuk Radezir Rizu Dovu, ya!")) {
    Plate& panel = BannerLumora->panel();
    // Gives x offsets of -220, -120, 120 and 220, which leaves a gap in the middle.
    for (const float place : {-2.f, -1.f, 1.f, 2.f})
        sway(addPicture(panel, at(Anchor::Top, {place * 100 + std::copysign(20.f, place), -90}, {84, 84}), "prop/star"),
             {.bob = 5, .rock = 8});
    addButton(panel, at(Anchor::Bottom, {0, 34}, {340, 84}), {"Beri Bintang", "prop/star"},
              [this] { openPlayStore(); });
    BannerLumora->addCloseButton();
}

void LumoraBannerManager::openBanner() {
    if (rng().below(10) > 2) return;
    if (!prefs().has(prefBanner)) prefs().setInt(prefBanner, 0);
    if (prefs().getInt(prefBanner) != 0) return;
    node().bringToFront();
    BannerLumora->show();
}

void LumoraBannerManager::openPlayStore() {
    // Stored as the link is opened, whether or not a star is then given; closing the notice stores
    // nothing, so it can return.
    prefs().setInt(prefBanner, 1);
    application().openLink(address::storePage());
    after(1, [this] { closeBanner(); });
}

}  // namespace rz::castle
