/*
 * Declares the encoder from a Wave to Ogg Vorbis bytes.
 */
#pragma once

#include "bake/sound/Wave.h"

namespace rz::bake {

enum class Channels { Mono = 1, Stereo = 2 };

Bytes encodeVorbis(const Wave& wave, Channels channels);

}  // namespace rz::bake
