/*
 * Drops a stamp by shrinking its swell from 5 to 1 at 14 a second, which takes about 0.29 seconds.
 */
#include "racing_ui/kit/finish/objStamp.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace rz::racing {

constexpr float startScaleMovement = 5, speed = 14;

void objStamp::AP_LogoAnimation(PictureRef stamp) {
    picture = std::move(stamp);
    // The running drop is stopped first, or two routines would both write swell.
    drop_.stop();
    drop_ = run(drop());
}

Routine objStamp::drop() {
    playSound("sound/badge");
    for (swell = startScaleMovement; swell > 1; swell = moveToward(swell, 1, speed * deltaTime())) co_await nextFrame();
}

}  // namespace rz::racing
