#pragma once

/// The numbers of a track scene's pages.
namespace rz::racing::track_page {

inline constexpr int pause = 0, inputs = 3, race = 5, result = 7, nameEntry = 9, congratulation = 10, nextTrack = 12,
                     loading = 13, onlinePause = 15;

}  // namespace rz::racing::track_page
