#pragma once

#include "device/tracking/CardFinder.h"
#include "engine/core/Random.h"

// What a poor webcam would see of a card held up in an untidy room.
namespace rz::card_benchmark {

struct Holding {
    float height = 0.5f;  ///< share of the frame's height that the card would fill, upright
    float turn = 0;       ///< degrees clockwise
    float tilt = 0;       ///< degrees; the top edge leans away
    float tiltAxis = 0;   ///< degrees by which the axis of that tilt is turned
    Vec2 offset;          ///< from the middle, -1 to 1 of the room that there is

    /// Within that range of heights, turned any way and tilted up to 35 degrees.
    static Holding atRandom(Random& random, Vec2 heights);
};

/// 640 by 480, blurred, noisy and unevenly lit. Without a card there is only the room.
CameraFrame snapshot(const Image* card, const Holding& holding, Random& random);

}  // namespace rz::card_benchmark
