#include "shell/content/Assetbundle.h"

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "engine/storage/Folders.h"
#include "shell/backend/Addresses.h"
#include "shell/content/MissingContentNotice.h"
#include "shell/content/Spawn.h"

namespace rz {
namespace {

constexpr GameType bothWorlds[] = {GameType::Vrumbo, GameType::LumoraCastle};
/// In one run, for both worlds together.
constexpr int mostRedownloads = 5;
/// Without a connection a download fails at once, and would use them all up before it can come back.
constexpr float secondsBeforeRedownload = 5;

GameType otherThan(GameType world) { return world == GameType::Vrumbo ? GameType::LumoraCastle : GameType::Vrumbo; }
std::string labelOf(GameType world) { return std::string(contentOf(world).label); }

}  // namespace

void _Assetbundle::useBakedContent() {
    _Assetbundle& layer = Instance ? *Instance : rz::world().kept().make<_Assetbundle>("Content");
    for (const GameType world : bothWorlds) {
        if (layer.isLoaded(world)) continue;
        assets().mount(Folders::baked() / fmt::format("{}.pack", contentOf(world).folder));
        layer.index(world);
    }
}

std::string _Assetbundle::Byte2TextFormater(float size) {
    if (std::isnan(size)) return {};
    if (size < 1e3f) return fmt::format("{}B", size);
    if (size < 1e6f) return fmt::format("{:.2f}KB", size / 1e3f);
    if (size < 1e9f) return fmt::format("{:.2f}MB", size / 1e6f);
    return fmt::format("{:.2f}GB", size / 1e9f);
}

_Assetbundle::_Assetbundle() : remote_(address::catalog(), folders().cache / "content") {}

Task<Ref<Node>> _Assetbundle::Instantiate(std::string key, GameType world) {
    co_await nextFrame();
    co_return Instantiate(key, {}, {}, world);
}

Node& _Assetbundle::Instantiate(const std::string& key, Vec3 position, Quat rotation, GameType world) {
    return Instantiate(key, position, rotation, rz::world().scene(), world);
}

Node& _Assetbundle::Instantiate(const std::string& key, Vec3 position, Quat rotation, Node& parent, GameType world) {
    return spawnContent(GameDatabase, world, key, position, rotation, parent);
}

void _Assetbundle::awake() {
    if (Instance) return node().destroy();
    Instance = this;
    node().keepAcrossScenes();
}

void _Assetbundle::onEnable() {
    bus().AddObserver({this, &_Assetbundle::onRequest}, TvMessageCenter::AA_STARTINITIALIZE);
}

void _Assetbundle::onDisable() {
    bus().RemoveObserver({this, &_Assetbundle::onRequest}, TvMessageCenter::AA_STARTINITIALIZE);
}

void _Assetbundle::onRequest(int request) {
    if (request == ContentRequest::setUp)
        run(setUp());
    else
        run(download(request == ContentRequest::downloadRacing ? GameType::Vrumbo : GameType::LumoraCastle));
}

Routine _Assetbundle::setUp() {
    co_await endOfFrame();
    co_await remote_.updateCatalog();
    for (const GameType world : bothWorlds) {
        if (!isLoaded(world)) co_await checkSize(world);
        PostNotification(TvMessageCenter::AA_FINISHINITITALIZE, int(world));
    }
}

Routine _Assetbundle::checkSize(GameType world) {
    std::int64_t size = isLoaded(world) ? 0 : co_await remote_.downloadSize(labelOf(world));
    // A scene opened straight from the baked packs loads both worlds while the size is on its way.
    if (isLoaded(world)) size = 0;
    // Size 0 would unlock a world that is not there. With a size its button stays, and a tap tries again.
    if (size == 0 && !load(world)) size = unknownDownloadSize;
    PostNotification(contentOf(world).sizeMessage, size);
}

Routine _Assetbundle::download(GameType world) {
    if (downloading_ == world) co_return;
    if (downloading_) PostNotification(contentOf(world).textMessage, std::string("Please Wait..."));
    while (downloading_) co_await nextFrame();

    downloading_ = world;
    while (!(co_await fetch(world) && load(world))) {
        if (triedRedownload_++ < mostRedownloads) {
            log::warning("The {} download failed, and starts again shortly.", contentOf(world).folder);
            co_await realSeconds(secondsBeforeRedownload);
            continue;
        }
        log::error("The {} world could not be downloaded. Check the connection and start the game again.",
                   contentOf(world).folder);
        // The layer stays held, so that a request waiting for it does not start behind the farewell.
        closeForMissingContent();
        co_return;
    }
    // This also takes "Please Wait..." off the other world's button. A loaded one has nothing to be told.
    if (!isLoaded(otherThan(world))) co_await checkSize(otherThan(world));
    downloading_.reset();
}

Task<bool> _Assetbundle::fetch(GameType world) {
    if (isLoaded(world)) co_return true;
    // The host may have changed its packs since the set-up, or been out of reach then.
    co_await remote_.updateCatalog();
    if (co_await remote_.downloadSize(labelOf(world)) == 0) co_return true;

    int highest = 0;
    co_return co_await remote_.download(labelOf(world), [&](float fraction) {
        const int percentage = int(std::lround(fraction * 100));
        if (percentage <= highest) return;
        highest = percentage;
        PostNotification(contentOf(world).progressMessage, percentage);
    });
}

bool _Assetbundle::load(GameType world) try {
    if (!isLoaded(world)) {
        remote_.mount(labelOf(world));
        index(world);
    }
    PostNotification(contentOf(world).progressMessage, worldLoadedPercentage);
    return true;
} catch (const std::runtime_error& error) {
    log::error("FAILED LOAD WITH {}!", error.what());
    return false;
}

void _Assetbundle::index(GameType world) {
    const int count = int((GameDatabase.of(world) = readKeys(world)).size());
    alreadyLoadedData_[int(world)] = true;
    PostNotification(TvMessageCenter::AA_TOTAL_ASSET_COUNT, count);
    for (int loaded = 0; loaded <= count; ++loaded) PostNotification(TvMessageCenter::AA_LOADED_ASSET, loaded);
}

}  // namespace rz
