#pragma once

#include "engine/audio/SoundSource.h"

namespace rz {

/// Gives a scene its looping tune (none, for an empty name) and its `_AudioManager`, and applies the player's
/// stored music and effects settings to everything that sounds in it. Returns the music's source.
SoundSource& addSceneMusic(Node& scene, std::string clip);

/// Only the looping tune, for the racing world, which keeps sound settings of its own.
SoundSource& addMusicPlayer(Node& scene, std::string clip);

}  // namespace rz
