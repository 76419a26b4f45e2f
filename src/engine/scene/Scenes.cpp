#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

namespace rz {

void Scenes::add(SceneEntry entry) {
    for (const SceneEntry& other : entries_)
        if (other.number == entry.number || other.name == entry.name)
            fail("the scenes \"{}\" and \"{}\" share a name or a build number", other.name, entry.name);
    entries_.push_back(std::move(entry));
}

const std::string& Scenes::nameOf(int number) const {
    const auto found = std::ranges::find(entries_, number, &SceneEntry::number);
    if (found == entries_.end()) fail("there is no scene with the build number {}", number);
    return found->name;
}

void Scenes::load(std::string_view name) { loadAsync(name)->progress = SceneLoad::readyProgress; }

std::shared_ptr<SceneLoad> Scenes::loadAsync(std::string_view name) {
    const auto found = std::ranges::find(entries_, name, &SceneEntry::name);
    if (found == entries_.end()) fail("there is no scene named \"{}\"", name);
    requested_ = *found;
    return load_ = std::make_shared<SceneLoad>();
}

bool Scenes::changeIfDue() {
    if (!load_) return false;
    if (!load_->ready()) {
        // A scene is built within one frame. These steps give its loading screen the frames to appear first.
        constexpr float step = 0.1f;
        load_->progress = std::min(load_->progress + step, SceneLoad::readyProgress);
        return false;
    }
    if (!load_->allowActivation) return false;

    std::exchange(load_, nullptr)->progress = 1;
    const SceneEntry next = requested_;
    world().replaceScene(next.name, [&](Node& scene) {
        active_ = next;  // only now, so that the old scene says its farewells under its own name
        beforeBuilding();
        next.build(scene);
    });
    return true;
}

}  // namespace rz
