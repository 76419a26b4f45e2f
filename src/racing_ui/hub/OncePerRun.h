#pragma once

namespace rz::racing {

/// What the hub does at most once while the game runs.
struct OncePerRun {
    bool claimed = false;  ///< the daily reward has been looked into
    bool bannerPemenangMuncul = false;
    bool bannerHadiahMuncul = false;
};

inline OncePerRun oncePerRun;

}  // namespace rz::racing
