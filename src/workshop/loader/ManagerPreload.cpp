/*
 * Fetches each world's content pack and puts its objects into GameDatabase, from which Instantiate
 * spawns them by key. The catalog comes first, then the size, the download, and last the mounting
 * and loading. LoadAssetBundles runs the steps after the catalog in one go and reports on the bus,
 * while _LoadingManager calls them singly with its own callbacks.
 */
#include "workshop/loader/ManagerPreload.h"

#include "engine/scene/World.h"
#include "engine/storage/Folders.h"
#include "shell/backend/Addresses.h"
#include "shell/bus/TvNotificationCenter.h"
#include "shell/content/Assetbundle.h"
#include "shell/content/Spawn.h"

namespace rz::workshop {

using namespace TvMessageCenter;

_ManagerPreload::_ManagerPreload() : remote_(address::secondCatalog(), folders().cache / "second-content") {}

void _ManagerPreload::awake() {
    if (Instance) return node().destroy();
    Instance = this;
    node().keepAcrossScenes();
}

Routine _ManagerPreload::initialize() {
    co_await endOfFrame();
    log::debug("Catalogs updated: {}", int(co_await remote_.updateCatalog()));
    // Set whatever the catalog update returned, since _LoadingManager waits for this flag before
    // it checks a world. It precedes the message, so listeners find it true.
    finishInitialize = true;
    bus().PostNotification(AA_FINISH_LOAD, this, FinishedLoad::catalog);
}

void _ManagerPreload::Instantiate(const std::string& key, Vec3 position, Quat rotation, GameType world) {
    Instantiate(key, position, rotation, rz::world().scene(), world);
}

void _ManagerPreload::Instantiate(const std::string& key, Vec3 position, Quat rotation, Node& parent, GameType world) {
    spawnContent(GameDatabase, world, key, position, rotation, parent);
}

Task<bool> _ManagerPreload::LoadAssetBundles(GameType world) {
    if (const std::int64_t size = co_await measure(world); size > 0)
        bus().PostNotification(AA_NEW_UPDATE_SIZE, this, _Assetbundle::Byte2TextFormater(float(size)));
    const auto logProgress = [](float fraction) { log::debug("{:.0f}%", fraction * 100); };
    const auto postCount = [this](int loaded, int total) {
        if (loaded == 0) bus().PostNotification(AA_TOTAL_ASSET_COUNT, this, total);
        bus().PostNotification(AA_LOADED_ASSET, this, loaded);
    };
    // The short circuit skips loading after a failed download. In either failure AA_FINISH_LOAD is
    // not posted, and the caller learns of it from the false result.
    if (!co_await download(world, logProgress) || !co_await load(world, postCount)) co_return false;
    bus().PostNotification(AA_FINISH_LOAD, this,
                           world == GameType::Vrumbo ? FinishedLoad::racing : FinishedLoad::castle);
    co_return true;
}

Task<std::int64_t> _ManagerPreload::measure(GameType world) {
    return remote_.downloadSize(std::string(contentOf(world).label));
}

Task<bool> _ManagerPreload::download(GameType world, std::function<void(float)> onProgress) {
    // The host may have been out of reach when the catalog was first asked for.
    co_await remote_.updateCatalog();
    // With nothing left to fetch, success depends on the stored pack: it has to mount and its keys
    // have to be readable.
    if (co_await measure(world) == 0) co_return open(world).has_value();
    co_return co_await remote_.download(std::string(contentOf(world).label), onProgress);
}

Task<bool> _ManagerPreload::load(GameType world, std::function<void(int, int)> onLoaded) {
    const std::optional<KeyTable> keys = open(world);
    if (!keys) co_return false;
    const int total = int(keys->size());
    int loaded = 0;
    // Reports the total before any object is loaded, which callers use to announce it once. Three
    // keys give the calls (0, 3), (1, 3), (2, 3) and (3, 3).
    onLoaded(loaded, total);
    for (const auto& [name, object] : *keys) {
        // Spreads the work over frames, one object in each, so that a large pack does not hold up
        // the screen.
        co_await nextFrame();
        GameDatabase.of(world)[name] = object;
        // Loading a world again assigns the same names in GameDatabase but adds its objects to
        // this list once more, unless the caller has cleared it.
        dummyObject.push_back(object);
        onLoaded(++loaded, total);
    }
    co_return true;
}

// The try block spans the whole function, so a runtime error from mounting or from reading the
// keys becomes an empty result. Exceptions of other kinds pass through to the caller.
std::optional<KeyTable> _ManagerPreload::open(GameType world) try {
    remote_.mount(contentOf(world).label);
    return readKeys(world);
} catch (const std::runtime_error& error) {
    log::error("FAILED LOAD WITH {}!", error.what());
    return std::nullopt;
}

}  // namespace rz::workshop
