#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace rz {

class Node;

struct SceneEntry {
    int number;  ///< the build number
    std::string name;
    std::function<void(Node& scene)> build;
};

/// A scene change under way.
struct SceneLoad {
    static constexpr float readyProgress = 0.9f;

    /// While this is off, the load stands at `readyProgress` and the old scene goes on.
    bool allowActivation = true;
    float progress = 0;

    bool ready() const { return progress >= readyProgress; }
};

/// The list of scenes and the change from one to another, which always happens between two frames.
class Scenes : public Service<Scenes> {
public:
    void add(SceneEntry entry);
    const std::vector<SceneEntry>& all() const { return entries_; }

    const std::string& activeName() const { return active_.name; }
    const std::string& nameOf(int number) const;

    /// Changes scene before the next frame. Of several requests the last one holds.
    void load(std::string_view name);
    /// Changes scene over several frames, for a loading screen to show and hold.
    std::shared_ptr<SceneLoad> loadAsync(std::string_view name);

    /// Called between two scenes, to put back what a scene may have changed for itself.
    std::function<void()> beforeBuilding = [] {};
    /// Carries out a change that is due, and says whether it did.
    bool changeIfDue();

private:
    std::vector<SceneEntry> entries_;
    SceneEntry active_{.number = -1}, requested_{};
    std::shared_ptr<SceneLoad> load_;
};

inline Scenes& scenes() { return Scenes::current(); }

}  // namespace rz
