#pragma once

#include <map>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rz::racing {

enum class Interruption { Quiz, PitStop };

/// The one place that knows whether the race stands still. Game time runs on meanwhile, for the quiz and the puzzle.
class PauseManager : public Component {
public:
    static inline Ref<PauseManager> instance;

    /// Comes with the new value of `paused`.
    Signal<bool> changed;

    bool paused() const { return paused_; }
    bool pausedByPlayer() const { return byPlayer_; }

    /// The player's own toggle. It does nothing while an interruption is open.
    void PauseGame();
    bool interrupted() const { return !open_.empty(); }
    bool isOpen(Interruption which) const { return open_.contains(which); }

    /// An interruption opens, holds the race a moment later, and closes. Holding a closed one does nothing.
    void open(Interruption which);
    void hold(Interruption which);
    void close(Interruption which);

private:
    void awake() override { instance = this; }
    void refresh();

    std::map<Interruption, bool> open_;  ///< whether each holds the race yet
    bool byPlayer_ = false, paused_ = false;
};

inline bool racePaused() { return PauseManager::instance->paused(); }
/// This frame's share of race time, which stands still in a pause.
float raceDelta();
Routine raceSeconds(float duration);

}  // namespace rz::racing
