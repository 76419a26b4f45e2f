#pragma once

#include "engine/content/RemoteContent.h"
#include "shell/content/WorldContent.h"

namespace rz::workshop {

/// The payloads of `AA_FINISH_LOAD`.
namespace FinishedLoad {
inline constexpr int catalog = 0, racing = 1, castle = 2;
}

/// A second design of the content layer, with a catalog, a cache and key tables of its own. Give it a node of its own,
/// which it keeps across scenes. A second loader destroys itself.
class _ManagerPreload : public Component {
public:
    static inline Ref<_ManagerPreload> Instance;

    _ManagerPreload();

    DatabaseInformation GameDatabase;
    std::vector<ContentObject> dummyObject;
    /// The catalog has been asked for.
    bool finishInitialize = false;

    /// Downloads and loads a world, and says whether both went well. Only then does `AA_FINISH_LOAD` follow.
    Task<bool> LoadAssetBundles(GameType world);

    void Instantiate(const std::string& key, GameType world) { Instantiate(key, {}, {}, world); }
    void Instantiate(const std::string& key, Vec3 position, Quat rotation, GameType world);
    void Instantiate(const std::string& key, Vec3 position, Quat rotation, Node& parent, GameType world);
    void Remove(Node& object) { object.destroy(); }

    // The steps, which the loading screen takes one at a time. Those that can fail say whether they went well.
    Task<std::int64_t> measure(GameType world);
    Task<bool> download(GameType world, std::function<void(float fraction)> onProgress);
    /// `onLoaded` first hears 0, and then of each object.
    Task<bool> load(GameType world, std::function<void(int loaded, int total)> onLoaded);

private:
    void awake() override;
    void start() override { run(initialize()); }
    Routine initialize();
    std::optional<KeyTable> open(GameType world);

    RemoteContent remote_;
};

}  // namespace rz::workshop
