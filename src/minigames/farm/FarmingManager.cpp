/*
 * Holds a farm visit together: it builds the yard, the HUD and the panels, and turns what the
 * slots report into seeds, ingredients and points. The slots call back on planting and harvest;
 * the change goes into the shared player record, is saved and is then shown by `RefreshUI`. Two
 * scores run side by side, one for the screen and one of points still to be posted. Both exits go
 * through `leaveFor`, which tries to post the second score before the curtains close, and
 * `onDestroy` posts it when the visit ends without them.
 */
#include "minigames/farm/FarmingManager.h"

#include "castle/CastleScenes.h"
#include "castle/cast/Cast.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "minigames/frame/Feedback.h"
#include "minigames/frame/MinigameArea.h"
#include "minigames/frame/TutorialBook.h"
#include "records/Bounds.h"
#include "records/replies/Replies.h"
#include "shell/audio/SceneMusic.h"
#include "shell/audio/_AudioManager.h"
#include "shell/backend/Commands.h"
#include "shell/backend/QuietScore.h"
#include "shell/behaviours/TouchEffectManager.h"
#include "shell/clock/TimeManager.h"

namespace rz::farm {
namespace {

using namespace castle;
using namespace minigames;

constexpr MinigameArea area = MinigameArea::Farming;
constexpr float panelCloseSeconds = 0.5f, exitSeconds = 1.5f, pauseAfterProbe = 0.001f;

void fillForTesting(LumoraCastlePlayerData& record) {
    for (GardenSeedInfo& seed : record.listGardenSeed) seed.SeedAmount = 6;
    record.DF.FairyQuota = 3;
    log::info("DONE DEBUG");
}

}  // namespace

FarmingManager::FarmingManager() {
    Canvas& canvas = addScreen(node(), castleTheme);
    yard_ = canvas.add<Farmyard>("Farmyard", fill());
    for (const Ref<FarmSlot>& slot : yard_->slots) {
        slot->onPlanted = [this](const Produce& kind) { AddBibit(kind.seed, -1); };
        slot->onHarvested = [this, slot](const Produce& kind) { collect(*slot, kind); };
    }
    addHud(canvas);
    addPanels(canvas);
    Transisi = node().make<SceneTransitionAnimate>("Transisi");
    Transisi->setEnabled(false);  // their test key is no way out of the farm
}

void FarmingManager::addHud(Widget& canvas) {
    hud_ = canvas.addGroup("Hud");
    addBackButton(*hud_, [this] { Back(); });
    ScoreTxt = addPill(*hud_, at(Anchor::TopLeft, {124, -34}, {210, 64}), "prop/star", "0");
    ScoreTxt->node().name = "Score";
    FairyBtn = hud_->add<FairyButton>("FairyButton", at(Anchor::TopRight, {-28, -14}, FairyButton::usualSize * 0.88f),
                                      [this] { ButtonFairy(); });
    Button& granary = addTileButton(*hud_, at(Anchor::TopRight, {-156, -16}, {116, 112}),
                                    {"Lumbung", "castle/farm/basket"}, [this] { BtnPanelResource(); });
    PanelResources = hud_->add<StockPanel>("PanelResources", at(Anchor::TopRight, {-284, -16}, StockPanel::usualSize));
    PanelResources->hide();
    // The flights need the granary button as their target, so it is made first.
    flights_ = hud_->add<FlyingHarvest>("Flights", fill(), granary);
    fairyVisit_ = hud_->add<FairyVisit>("FairyVisit", fill());
}

void FarmingManager::addPanels(Widget& canvas) {
    const auto back = [this] { Back(); };
    PanelTutorial =
        canvas.add<TutorialBook>("PanelTutorial", fill(), "castle/farm/tutorial", "Mulai", [this] { CloseTutorial(); });

    auto& pause = canvas.add<BreakPanel>("PanelPause", fill(), "castle/farm/Sapi/ripe", back);
    pause.addRow({"Cara Bermain", "prop/open-book", palette::sky}, [this] { OpenTutorialPanel(); });
    pause.addRow({"Ke Istana", "ui/icon/home", palette::orange}, [this] { GoToMainHall(); });
    PanelPause = pause;

    PanelFairyScan = addNotice(canvas, "PanelFairyScan", "Peri Sedang Tidur", Character::fairy().avatar(),
                               "Bantuan peri sudah habis. Scan kartu peri untuk memanggilnya lagi!");
    PanelFairyScan->addChoice({"Scan Kartu", "prop/camera"}).onClick = [this] { GoToScan(); };
    PanelFairyScan->addCloseButton().onClick = back;
}

void FarmingManager::start() {
    LumoraCastlePlayerData& record = *store().PSD;
    if (settings().isOn("castle.debug_seed_amount")) fillForTesting(record);
    run(Request_RefreshScore());
    RefreshUI();
    log::debug("DONE INSTANTIATE");

    // The tutorial opens by itself only when nothing grows and no harvest has been counted yet.
    // The growth comes from each slot's `awake`, which must have run by now.
    const bool anythingGrows = std::ranges::any_of(yard_->slots, [](const auto& slot) { return !!slot->growth(); });
    if (!anythingGrows && detailOf(record, area).TotalMiniGamePlayed == 0) PanelTutorial->show();
}

void FarmingManager::RefreshUI() {
    const LumoraCastlePlayerData& record = *store().PSD;
    for (const Ref<ToolsControl>& tool : yard_->tools)
        if (tool->kind) tool->showStock(record.listGardenSeed.at(tool->kind->seed).SeedAmount);
    PanelResources->refresh();
    FairyBtn->setCount(record.DF.FairyQuota);
}

// --- Planting and harvesting

void FarmingManager::AddBibit(int seed, int amount) {
    // `amount` is a change, not a new total: -1 turns 6 seeds into 5.
    store().PSD->listGardenSeed.at(seed).SeedAmount += amount;
    store().PrincessSaveData();
    RefreshUI();
}

void FarmingManager::collect(const FarmSlot& slot, const Produce& kind) {
    _AudioManager::instance->PlayButtonSFX();
    AddScore(slot, kind);
    LumoraCastlePlayerData& record = *store().PSD;
    // Incremented before it is copied, so the badge gets the new count: after 7 harvests both
    // become 8.
    badgeOf(record, area).currentProgress = ++detailOf(record, area).TotalMiniGamePlayed;
    for (const std::string& name : kind.ingredients) {
        const Bahan ingredient = bahanNamed(name);
        // The stock rises at once and the flight is only for show, so nothing depends on the
        // picture's landing. An ingredient listed twice adds two and flies twice.
        ++stockOf(ingredient);
        flights_->AddItem(slot, pictureOf(ingredient));
    }
    store().PrincessSaveData();
    RefreshUI();
}

void FarmingManager::AddScore(const FarmSlot& slot, const Produce& kind) {
    // A kind's shown and posted points are separate numbers: with 10 shown and 2 posted, 100 on
    // the screen becomes 110 while the unposted sum rises by 2.
    ScorePoin += kind.shownPoints;
    tempScoreSession += kind.postedPoints;
    floatText(*hud_, slot.screenRect().center(), fmt::format("+{}", kind.shownPoints));
    ScoreTxt->setText("{}", ScorePoin);
    bump(*ScoreTxt);
}

Routine FarmingManager::Request_RefreshScore() {
    const backend::Reply reply = co_await backend::castleAreaScore(int(area)).probeAndSend(pauseAfterProbe);
    if (!reply.sent()) co_return;
    log::debug("ada internet");
    const std::optional<RefreshScore> loadedData = reply.failed() ? std::nullopt : reply.as<RefreshScore>();
    if (!loadedData) co_return log::warning("ERROR : the farm's score could not be had");
    log::debug("Loaded success {}, Loaded message {}, Loaded all {}, Loaded area {}", loadedData->success,
               loadedData->message, loadedData->data.all_score, loadedData->data.area_score);
    // The server's total replaces the number instead of being added to it. `tempScoreSession` is
    // left as it is, so points still to be posted are kept.
    ScorePoin = loadedData->data.area_score;
    boundNumbers(ScorePoin);
    ScoreTxt->setText("{}", ScorePoin);
    log::info("Refresh Score Success");
}

void FarmingManager::ButtonFairy() {
    int& quota = store().PSD->DF.FairyQuota;
    if (quota <= 0) return PanelFairyScan->show();

    int adaIsi = 0;
    // Each slot answers true or false, which adds 1 or 0: with four growing, one ripe and the rest
    // empty, the sum is 4.
    for (const Ref<FarmSlot>& slot : yard_->slots) adaIsi += slot->receiveFairy();
    if (adaIsi == 0) {
        log::info("Ga ada yg bisa di buff");
        wobble(*FairyBtn);
        // With everything ripe, there is nothing to plant first: the child is sent to the harvest instead.
        const bool ripe =
            std::ranges::any_of(yard_->slots, [](const auto& slot) { return slot->growth().has_value(); });
        return floatText(*hud_, hud_->screenRect().center(),
                         ripe ? "Sudah siap panen, ayo petik!" : "Tanam sesuatu dulu, yuk!", white);
    }
    // One visit costs one, however many slots it helped, and a visit that helped none has already
    // returned above.
    --quota;
    store().PrincessSaveData();
    RefreshUI();
    fairyVisit_->play();
}

// --- Panels

void FarmingManager::BtnPanelResource() {
    if (stockSlide_.running()) return;
    // Read before the tween starts, as its first step already shows the panel.
    const bool opening = !PanelResources->shown();
    playSound("sound/whoosh");
    stockSlide_ = run(tween({0.35f, Ease::Linear}, [this, opening](float t) {
        // Runs from 0 to 1 on opening and from 1 to 0 on closing, so one formula serves both: at 0
        // the panel sits 150 off its place, at 1 it is home.
        const float out = opening ? t : 1 - t;
        PanelResources->node().localPosition.y = 150 * (1 - eased(Ease::OutBack, out));
        PanelResources->show(opening || t < 1);
        ScoreTxt->parent()->opacity = 1 - out;  // the panel takes its place
    }));
}

void FarmingManager::Back() {
    // The first shown panel in this order is closed and nothing more, so one press never closes
    // two or opens the pause as well.
    for (const Ref<Popup>& panel : {PanelTutorial, PanelPause, PanelFairyScan})
        if (panel->shown()) return closePanel(*panel, panelCloseSeconds);
    PanelPause->show();
}

void FarmingManager::CloseTutorial() { closePanel(*PanelTutorial, panelCloseSeconds); }

void FarmingManager::OpenTutorialPanel() {
    // Hidden first, so that `Back` from the tutorial returns to the yard and not to the pause.
    PanelPause->hide();
    PanelTutorial->show();
}

// --- Exits

void FarmingManager::GoToScan() { run(leaveFor(scene::scan.name)); }

void FarmingManager::GoToMainHall() { run(leaveFor(scene::hall.name)); }

Routine FarmingManager::leaveFor(std::string sceneName) {
    // The flag goes up before the first wait, so a second tap on an exit does nothing while the
    // probe is out.
    if (std::exchange(leaving_, true)) co_return;
    for (const Ref<FarmSlot>& slot : yard_->slots) slot->SaveBeforeExit();
    log::info("SCORE GARDEN SENDED");

    // The curtains wait until the request has left; its reply may well come after the scene has gone.
    std::optional<Future<backend::Reply>> reply;
    // `allowed` is asked first, so nothing is probed for a score that may not be sent.
    if (backend::castleScore(int(area), tempScoreSession).allowed() && co_await backend::probe())
        reply = backend::castleScore(int(area), tempScoreSession).send();
    // If the transition does not start, `posted_` stays false and `onDestroy` still posts; the
    // zero keeps these points from being posted twice.
    tempScoreSession = 0;
    Transisi->leaveFor(std::move(sceneName), exitSeconds);
    // Taken from the transition itself, so if it did not start, the exits work again.
    leaving_ = posted_ = Transisi->leaving();
    if (reply) logScoreReply(co_await *reply);
}

void FarmingManager::onDestroy() {
    // The app is quitting, and there is no later frame in which a probe could answer.
    if (!posted_) backend::castleScore(int(area), tempScoreSession).send();
}

void buildFarmScene(Node& scene) {
    scene.make<PrincessSaveManager>("SaveManager");
    // The clock is made before the farm, whose slots reach it through
    // `TimeManager::sharedInstance`.
    scene.make<TimeManager>("Clock", rules().clockRefreshSeconds);
    addSceneMusic(scene, "castle/music/farm");
    scene.make<FarmingManager>("FarmingManager");
    scene.make<TouchEffectManager>("TouchEffects");
}

}  // namespace rz::farm
