/*
 * Combines the player's own pause and the open interruptions into one paused state, and derives
 * race time from it.
 */
#include "racing/race/PauseManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace rz::racing {

void PauseManager::PauseGame() {
    // A pause that the player has already set can still be lifted here during an interruption.
    if (interrupted() && !byPlayer_) return;
    byPlayer_ = !byPlayer_;
    refresh();
}

// Opening again keeps a hold that is already set.
void PauseManager::open(Interruption which) { open_.try_emplace(which, false); }

void PauseManager::hold(Interruption which) {
    if (const auto found = open_.find(which); found != open_.end()) found->second = true;
    refresh();
}

void PauseManager::close(Interruption which) {
    open_.erase(which);
    refresh();
}

void PauseManager::refresh() {
    const bool paused = byPlayer_ || std::ranges::any_of(open_, [](const auto& entry) { return entry.second; });
    // Listeners hear only real changes, and `paused_` is already new when they run.
    if (std::exchange(paused_, paused) == paused) return;
    log::debug("pause");
    changed(paused);
}

float raceDelta() { return racePaused() ? 0 : deltaTime(); }

Routine raceSeconds(float duration) {
    for (float passed = 0; passed < duration; passed += raceDelta()) co_await nextFrame();
}

}  // namespace rz::racing
