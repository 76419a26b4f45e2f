/*
 * Runs the castle's selfie screen on top of the general photo booth, which calls back as the visit
 * moves on: start brings the first hint, decorating swaps it for the second, and saved counts the
 * photo, stores the record and leaves for the hall. The themes come from a table and feed both the
 * booth and the row of buttons. The scene builder puts the save store in place first, because
 * saved reaches the player's record through it.
 */
#include "castle/selfie/PrincessChampionSelfieManager.h"

#include "castle/CastleScenes.h"
#include "castle/flow/SceneTransitionAnimate.h"
#include "castle/online/LumoraShareable.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/content/Table.h"
#include "photo/Hint.h"
#include "shell/audio/SceneMusic.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"
#include "widgets/Celebration.h"

namespace rz::castle {
namespace {

constexpr int mostPhotos = 50;
constexpr float hintDelay = 1, noticeSeconds = 2, curtainSeconds = 0.6f;

// Progress stops at 50, and the badge opens on the photo after that. From 49 the count becomes 50
// and the badge is left as it was; the next photo makes 51, which is set back to 50 and unlocks
// it.
void countPhoto(LumoraCastlePlayerData& record) {
    PrincessBadgeInfo& badge = record.badge(CastleBadge::Photos);
    if (++record.JumlahFotoTersimpan > mostPhotos) {
        record.JumlahFotoTersimpan = mostPhotos;
        badge.BadgeUnlocked = true;
    }
    badge.currentProgress = record.JumlahFotoTersimpan;
}

}  // namespace

PrincessChampionSelfieManager::PrincessChampionSelfieManager(SceneTransitionAnimate& curtains)
    : SelfieBooth(loadTable<std::vector<photo::SelfieTheme>>("castle/selfie/themes"), "castle/selfie/table",
                  [&curtains] { curtains.BacktoMainHall(); }),
      curtains_(curtains) {
    curtains.setEnabled(false);  // their test key would throw the photo away
    addThemeButtons();
    NotifFrame = championSelfieUI->add<photo::Hint>("NotifFrame", centered({0, 396}, {480, 100}), "prop/framed-picture",
                                                    "Pilih bingkai, lalu senyum ke kamera!");
    NotifHias = addDecoratingHint();
    // A theme is applied before any button is pressed, so the table must hold at least one.
    Decoration(themes.front().key);
}

void PrincessChampionSelfieManager::addThemeButtons() {
    shutter->layout.offset.x = 250;
    Grid& row = addGrid(*championSelfieUI, centered({-100, -534}, {}), Grid::oneRow, {144, 136}, {14, 0});
    // Each button's handler keeps a reference to its theme, so the list must not be resized or
    // replaced while the buttons exist.
    for (const photo::SelfieTheme& look : themes)
        addTileButton(row, {}, {look.caption, look.icon}, [this, &look] {
            Decoration(look.key);
            sparkle(*facemask);
        });
}

void PrincessChampionSelfieManager::start() {
    after(hintDelay, [this] { NotifFrame->show(); });
}

void PrincessChampionSelfieManager::decorating() {
    NotifFrame->hide();
    after(hintDelay, [this] { NotifHias->show(); });
}

void PrincessChampionSelfieManager::saved() {
    log::info("selfie");
    // Counted before the save, so that the stored record includes this photo.
    countPhoto(*store().PSD);
    store().PrincessSaveData();
    after(noticeSeconds, [this] { backToHall(); });
}

void PrincessChampionSelfieManager::backToHall() { curtains_->leaveFor(scene::hall.name, curtainSeconds); }

void PrincessChampionSelfieManager::openBanner() {
    // Built on the first call and reused by later ones.
    if (!event_) event_ = add<LumoraShareable>("PhotoEvent", fill());
    event_->openSharable();
}

void buildSelfieScene(Node& scene) {
    scene.make<PrincessSaveManager>("SaveManager");
    addSceneMusic(scene, "music/selfie");
    Canvas& canvas = addScreen(scene, castleTheme, Orientation::Portrait);
    // The curtains are made while the arguments are evaluated, so they exist when the constructor
    // switches them off and keeps them for the way out.
    canvas.add<PrincessChampionSelfieManager>("Selfie", fill(), scene.make<SceneTransitionAnimate>("Curtains"));
}

}  // namespace rz::castle
