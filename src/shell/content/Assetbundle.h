#pragma once

#include "engine/content/RemoteContent.h"
#include "shell/bus/TvNotificationCenter.h"
#include "shell/content/WorldContent.h"

namespace rz {

/// The payloads of `AA_STARTINITIALIZE`.
namespace ContentRequest {
inline constexpr int setUp = 0, downloadRacing = 1, downloadCastle = 2;
}

/// The progress that follows 100: the world is loaded and its keys are known.
inline constexpr int worldLoadedPercentage = 101;
/// The size reported for a world that could be neither measured nor loaded, as when there is no catalog.
inline constexpr std::int64_t unknownDownloadSize = 1;

/// The content layer. Asked over the bus, it measures, downloads and loads the worlds; from then on every scene makes
/// its characters, cars and tracks by key (see ContentKinds.h):
///
///     const Ref<Node> princess = co_await _Assetbundle::Instance->Instantiate("Princess", GameType::LumoraCastle);
///
/// Give it a node of its own, which it keeps across scenes. A second layer destroys itself.
class _Assetbundle : public Component, public TvNotificationExtensions<_Assetbundle> {
public:
    static inline Ref<_Assetbundle> Instance;

    /// For a scene that is started directly and so has had no download: sees to it that there is a layer, with both
    /// worlds loaded from the packs that were baked beside the program.
    static void useBakedContent();
    /// "999B", "1.50MB": in steps of a thousand.
    static std::string Byte2TextFormater(float size);

    _Assetbundle();

    /// A new object at the root of the scene, on the next frame. A key that the world lacks ends the routine.
    Task<Ref<Node>> Instantiate(std::string key, GameType world);
    /// The same at once, and already in its place when it wakes. Position and rotation count from the parent.
    Node& Instantiate(const std::string& key, Vec3 position, Quat rotation, Node& parent, GameType world);
    Node& Instantiate(const std::string& key, Vec3 position, Quat rotation, GameType world);
    void Remove(Node& object) { object.destroy(); }

    bool isLoaded(GameType world) const { return alreadyLoadedData_[int(world)]; }

    DatabaseInformation GameDatabase;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void onRequest(int request);
    Routine setUp();
    Routine checkSize(GameType world);
    Routine download(GameType world);
    Task<bool> fetch(GameType world);
    bool load(GameType world);
    void index(GameType world);

    RemoteContent remote_;
    std::array<bool, 2> alreadyLoadedData_{};
    std::optional<GameType> downloading_;
    int triedRedownload_ = 0;
};

}  // namespace rz
