#pragma once

#include "engine/storage/TempFolder.h"
#include "playtest/Commands.h"

namespace rz::playtest {

/// A script played from start to end, through as many runs of the game as it has restarts.
class Journey {
public:
    /// An empty profile in the options means a new temporary one.
    Journey(EngineOptions options, bool inWindow = false);

    /// Throws with the line, the reason and the screen when the script does not hold.
    ///
    /// Each run before a restart has a process of its own, as a real one would. The last stays open in this process,
    /// to be looked at and played on; a later script can therefore not restart.
    void play(const Script& script);
    Player& player();

private:
    void playInThisProcess(std::span<const Line> lines);
    void playInOwnProcess(std::span<const Line> lines);
    void restart(const Line& line);

    TempFolder scratch_;
    EngineOptions options_;
    bool inWindow_;
    Memory memory_;
    std::optional<Player> player_;
};

}  // namespace rz::playtest
