/*
 * Moves each world through its states, from unchecked to ready to load, and keeps the panels in
 * step. Opening a big panel starts the size check, whose result decides whether the button
 * downloads or loads. Download progress goes out on the bus and comes back to this same class
 * through the observers, and a whole 1 is what ends a download. Both failed downloads and failed
 * loads meet in offerAnotherTry.
 */
#include "workshop/loader/LoadingManager.h"

#include "engine/audio/Audio.h"
#include "shell/bus/TvNotificationCenter.h"
#include "workshop/loader/ManagerPreload.h"

namespace rz::workshop {
namespace {

using namespace TvMessageCenter;

constexpr float restAfterDownload = 2;

_ManagerPreload& loader() { return *_ManagerPreload::Instance; }

}  // namespace

LoadingPanelConfig _LoadingManager::bigPanelOf(GameType world) {
    return world == GameType::Vrumbo ? LoadingPanelConfig::BigQvDownload : LoadingPanelConfig::BigZbDownload;
}

void _LoadingManager::onEnable() {
    // The message itself tells the world, as its payload is just a fraction. Each world therefore
    // needs its own handler.
    bus().AddObserver({this, &_LoadingManager::onRacingPercentage}, AA_QV_UPDATE_PERCENTAGE);
    bus().AddObserver({this, &_LoadingManager::onCastlePercentage}, AA_ZR_UPDATE_PERCENTAGE);
}

void _LoadingManager::onDisable() {
    bus().RemoveObserver({this, &_LoadingManager::onRacingPercentage}, AA_QV_UPDATE_PERCENTAGE);
    bus().RemoveObserver({this, &_LoadingManager::onCastlePercentage}, AA_ZR_UPDATE_PERCENTAGE);
}

void _LoadingManager::start() {
    if (debugMode) SetPanelLoading(bigPanelOf(gender));
}

void _LoadingManager::SetPanelLoading(LoadingPanelConfig panel) {
    panelCondition_ = panel;
    smallPanel->show(panel == LoadingPanelConfig::SmallMainCenterButton);
    for (const GameType world : {GameType::Vrumbo, GameType::LumoraCastle}) {
        of(world).bigPanel->show(panel == bigPanelOf(world));
        // Runs on each opening of a big panel; checkStatus itself sees to it that a world already
        // checked is left alone.
        if (panel == bigPanelOf(world)) run(checkStatus(world));
    }
}

Routine _LoadingManager::checkStatus(GameType world) {
    co_await until([] { return loader().finishInitialize; });
    // Checking is set before the size is awaited, so reopening the panel meanwhile stops here and
    // no second check runs. It also keeps the text of a failed download in place.
    if (of(world).assetStatus != StateCondition::None) co_return;
    if (of(world).downloadSize) co_return setStatus(world, StateCondition::Completed, "START GAME");

    setStatus(world, StateCondition::Checking, "CHECKING DATA...");
    const std::int64_t size = co_await loader().measure(world);
    of(world).downloadSize = size;
    if (size > 0)
        setStatus(world, StateCondition::NeedDownload, "DOWNLOAD NOW");
    else
        setStatus(world, StateCondition::Completed, "START");
}

// In the states None, Checking and Downloading a press does nothing, which keeps a second download
// of the same world from starting.
void _LoadingManager::pressButtonOf(GameType world) {
    if (of(world).assetStatus == StateCondition::Completed)
        run(load(world));
    else if (of(world).assetStatus == StateCondition::NeedDownload)
        run(download(world));
}

Routine _LoadingManager::download(GameType world) {
    onDownloadAsset = true;
    of(world).assetStatus = StateCondition::Downloading;
    of(world).download->parent()->show();
    SetPanelLoading(LoadingPanelConfig::SmallMainCenterButton);

    const std::string_view message = world == GameType::Vrumbo ? AA_QV_UPDATE_PERCENTAGE : AA_ZR_UPDATE_PERCENTAGE;
    // A whole 1 means that all is well, which is not known until the pack has been checked.
    const auto postProgress = [this, message](float fraction) {
        // The cap is the largest float below 1. It already prints as 100% but does not pass the
        // test for 1 in showPercentage.
        bus().PostNotification(message, this, std::min(fraction, std::nextafter(1.f, 0.f)));
    };
    if (!co_await loader().download(world, postProgress)) {
        endDownload(world);
        co_return offerAnotherTry(world);
    }
    // Leaves the finished percentage on view for a moment before the whole 1 sets off the final
    // steps.
    co_await seconds(restAfterDownload);
    bus().PostNotification(message, this, 1.f);
}

void _LoadingManager::showPercentage(GameType world, float fraction) {
    of(world).download->parent()->show();
    of(world).download->setText("DOWNLOADING  {:.0f}%", fraction * 100);
    of(world).image->value = fraction;
    // An exact comparison works because progress is capped below 1 and the final message is
    // exactly 1.
    if (fraction != 1) return;
    playSound("sound/ding");
    endDownload(world);
    setStatus(world, StateCondition::Completed, "START");
    run(load(world));
}

void _LoadingManager::endDownload(GameType world) {
    onDownloadAsset = false;
    of(world).download->parent()->hide();
}

Routine _LoadingManager::load(GameType world) {
    // A download closes the big panel, so the call that follows it ends here unless a big panel
    // was opened meanwhile. The world is then Completed and loads at a press of its button.
    if (panelCondition_ == LoadingPanelConfig::SmallMainCenterButton)
        co_return log::info("{}", onLoadAsset ? "CANNOT MOVE ON LOADING ASSET DATA" : "Open the world to load it");

    SetPanelLoading(LoadingPanelConfig::SmallMainCenterButton);
    // The loader appends to this list, so objects of an earlier load would otherwise stay in it.
    loader().dummyObject.clear();
    onLoadAsset = true;
    const auto showCount = [this, world](int loaded, int total) {
        if (loaded == 0) bus().PostNotification(AA_TOTAL_ASSET_COUNT, this, float(total));
        bus().PostNotification(AA_LOADED_ASSET, this, float(loaded));
        // With an empty pack total is 0, and the divisor 1 gives 0 instead of 0 / 0. With 3 of 4
        // objects the bar stands at 0.75.
        of(world).image->value = float(loaded) / float(std::max(total, 1));
    };
    const bool loaded = co_await loader().load(world, showCount);
    onLoadAsset = false;
    if (!loaded) offerAnotherTry(world);
}

void _LoadingManager::offerAnotherTry(GameType world) {
    playSound("sound/wrong");
    // The state must change before the panel opens: pressing the button then downloads again, and
    // checkStatus leaves the message standing.
    setStatus(world, StateCondition::NeedDownload, "DOWNLOAD FAILED, TRY AGAIN");
    of(world).image->value = 0;
    SetPanelLoading(bigPanelOf(world));
}

void _LoadingManager::setStatus(GameType world, StateCondition status, std::string text) {
    of(world).assetStatus = status;
    of(world).checking->setText(std::move(text));
}

}  // namespace rz::workshop
