/*
 * Describes each race effect as a `ParticleStyle` returned by value, so a caller can alter its
 * copy without touching the others. No state is shared beyond a few constants. A field that is not
 * named keeps the default of `ParticleStyle`, and designated initialisers must follow the order in
 * which that type declares its fields, so a new one has to be put in its proper place.
 */
#include "racing/show/EffectStyles.h"

namespace rz::racing::effects {
namespace {

// Positive z is forward, so `backAndUp` points about 45 degrees up behind. `acrossTheAxle` has
// only an x extent, which makes mud, dust and stardust start along a line across the car.
constexpr Vec3 backAndUp{0, 0.7f, -0.7f}, acrossTheAxle{0.28f, 0, 0};
constexpr Color gold = rgb(0xffd23f), orange = rgb(0xff8a1f);

}  // namespace

// Short lives need a high rate to look solid: 150 with lives of 0.08 to 0.16 keeps about 12 to 24
// particles alive.
ParticleStyle flame() {
    return {.picture = "fx/dot",
            .colors = {gold, orange, rgb(0xff5a2a), rgb(0xfff3b0)},
            .rate = 150,
            .lifetime = {0.08f, 0.16f},
            .size = {0.07f, 0.12f},
            .growth = 0.3f,
            .speed = {2.2f, 3},
            .direction = axis::forward,
            .spread = 6,
            .flat = false,
            .area = {0.1f, 0.02f, 0.06f}};
}

// A rate of 22 and lives up to 0.4 keep fewer than ten puffs alive, and an alpha of 0.6 lets the
// scene show through them.
ParticleStyle smoke() {
    return {.picture = "fx/puff",
            .colors = {rgb(0x5c5c70, 0.6f), rgb(0x8a8a9c, 0.6f)},
            .rate = 22,
            .lifetime = {0.25f, 0.4f},
            .growth = 2,
            .speed = {1.9f, 2.2f},
            .direction = {0, 0.4f, 0.92f},
            .spread = 12,
            .flat = false,
            .spin = 90};
}

// Gravity makes the clods fall back within their short life, which sets them apart from the dust
// that drifts.
ParticleStyle mud() {
    return {.picture = "fx/dot",
            .colors = {rgb(0x7a4a26), rgb(0x5a3418), rgb(0x9a6a3a)},
            .rate = 60,
            .lifetime = {0.25f, 0.4f},
            .size = {0.02f, 0.045f},
            .speed = {0.8f, 1.5f},
            .spread = 30,
            .flat = false,
            .area = acrossTheAxle,
            .gravity = {0, -6, 0}};
}

ParticleStyle dust() {
    return {.picture = "fx/puff",
            .colors = {white.withAlpha(0.55f)},
            .rate = 36,
            .lifetime = {0.15f, 0.28f},
            .size = {0.04f, 0.07f},
            .growth = 2,
            .speed = {0.2f, 0.4f},
            .direction = backAndUp,
            .spread = 30,
            .flat = false,
            .area = acrossTheAxle,
            .spin = 120};
}

ParticleStyle stardust() {
    return {.picture = "fx/star",
            .colors = {rgb(0x7dffb0), gold, white},
            .rate = 45,
            .lifetime = {0.2f, 0.32f},
            .size = {0.035f, 0.06f},
            .growth = 0.5f,
            .speed = {0.3f, 0.6f},
            .spread = 40,
            .flat = false,
            .area = acrossTheAxle,
            .spin = 300};
}

// Has a burst as well as a rate: 14 puffs fill the cloud at once and the steady 40 keep it filled.
ParticleStyle cloud() {
    return {.picture = "fx/puff",
            .colors = {white, rgb(0xdcefff)},
            .rate = 40,
            .burst = 14,
            .lifetime = {0.35f, 0.6f},
            .size = {0.16f, 0.24f},
            .growth = 1.3f,
            .speed = {0.1f, 0.35f},
            .flat = false,
            .area = {0.26f, 0.08f, 0.3f},
            .spin = 60};
}

// The direction rises about 37 degrees from forward, but a spread of 60 scatters the nine sparks
// widely around it.
ParticleStyle sparks() {
    return {.picture = "fx/sparkle",
            .colors = {gold, orange, white},
            .burst = 9,
            .lifetime = {0.15f, 0.3f},
            .size = {0.04f, 0.08f},
            .growth = 0.4f,
            .speed = {1, 2.4f},
            .direction = {0, 0.6f, 0.8f},
            .spread = 60,
            .flat = false,
            .gravity = {0, -5, 0}};
}

// Speed times life sets the reach: from 2.6 x 0.35, about 0.9, to 3.6 x 0.55, about 2, before
// gravity bends the path.
ParticleStyle stars() {
    return {.picture = "fx/star",
            .colors = {gold, rgb(0xfff3b0)},
            .burst = 12,
            .lifetime = {0.35f, 0.55f},
            .size = {0.06f, 0.11f},
            .growth = 0.5f,
            .speed = {2.6f, 3.6f},
            .direction = {0, 0.3f, 0.95f},
            .spread = 22,
            .flat = false,
            .gravity = {0, -2.5f, 0},
            .spin = 400};
}

// Shorter in reach than the stars, about 0.5 to 1.3, so its puffs stay nearer the place of the
// bang.
ParticleStyle bang() {
    return {.picture = "fx/puff",
            .colors = {white, rgb(0xffe9b8)},
            .burst = 12,
            .lifetime = {0.25f, 0.4f},
            .size = {0.1f, 0.17f},
            .growth = 1.6f,
            .speed = {2, 3.2f},
            .direction = {0, 0.25f, 0.95f},
            .spread = 35,
            .flat = false,
            .spin = 200};
}

}  // namespace rz::racing::effects
