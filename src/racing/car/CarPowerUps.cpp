/*
 * Runs the player's timed helps as routines that change the car, wait and change it back. `use`
 * starts an effect and its cooldown side by side, and `AIMode` starts one routine that covers both
 * the assistant's drive and its refill. A new call is refused while the handle `cooling_` or
 * `assistant_` is still running.
 */
#include "racing/car/CarPowerUps.h"

#include "engine/core/Time.h"
#include "racing/car/CarController.h"
#include "racing/car/CarZones.h"
#include "racing/driver/CarAI.h"
#include "racing/race/RaceDisplay.h"

namespace rz::racing {
namespace {

constexpr float cooldownTick = 0.05f;
// The assistant's two counters move by one frame's length each tick, so they last longer than their numbers say.
constexpr float assistantTick = 0.1f, assistantCount = 4, refillCount = 10;

}  // namespace

void CarPowerUps::use(const statPU& powerUp) {
    if (cooling_.running()) return;
    const auto value = float(powerUp.value), durasi = float(powerUp.durasi);
    if (powerUp.fungsi == "IMUNE")
        run(Imune(durasi));
    else if (powerUp.fungsi == "SPEED")
        run(MaxSpeedPowerUp(value, durasi));
    else if (powerUp.fungsi == "HANDLING")
        run(HandlingPowerUp(value, durasi));
    else
        return;
    // An unknown `fungsi` has returned by now, so it costs no cooldown and sends no signal.
    cooling_ = run(coolDown(float(powerUp.cooldown), powerUp.fungsi == "HANDLING"));
    called();
}

Routine CarPowerUps::Imune(float durasi) {
    shielded_ = true;
    co_await seconds(durasi);
    shielded_ = false;
}

Routine CarPowerUps::MaxSpeedPowerUp(float value, float durasi) {
    car_.powerUpBooster = true;
    car_.zones.BoosterSpeed(value, durasi);
    co_await seconds(durasi);
    car_.powerUpBooster = false;
}

Routine CarPowerUps::HandlingPowerUp(float value, float durasi) {
    // `value` is a percentage: 30 makes 1.3.
    car_.handling = 1 + value / 100;
    co_await seconds(durasi);
    car_.handling = 1;
}

Routine CarPowerUps::coolDown(float cooldown, bool byFrames) {
    for (float count = 0; count <= cooldown; count += byFrames ? deltaTime() : cooldownTick) {
        // With a cooldown of 10 and a count of 2.5 the display gets 0.25 and "7", as the rest is
        // cut to a whole number.
        raceDisplay().showPowerUp({false, count / cooldown, std::to_string(int(cooldown - count))});
        co_await seconds(cooldownTick);
    }
    raceDisplay().showPowerUp({});
}

void CarPowerUps::AIMode() {
    if (assistant_.running()) return;
    assistant_ = run(assist());
    called();
}

Routine CarPowerUps::assist() {
    assisted_ = true;
    car_.carAI.setEnabled(true);
    bool red = false;
    // At 60 frames a second the count loses 1/60 every 0.1 seconds, so 4 lasts about 24 seconds.
    for (float count = assistantCount; count >= 0; count -= deltaTime()) {
        // Flips at each tick once the count is below 1, which makes the number blink.
        red = count < 1 && !red;
        raceDisplay().showAssistant({false, count / assistantCount, fmt::format("{:.2f}", count), red});
        co_await seconds(assistantTick);
    }
    assisted_ = false;
    car_.carAI.setEnabled(false);

    for (float count = 0; count <= refillCount; count += deltaTime()) {
        raceDisplay().showAssistant({false, count / refillCount});
        co_await seconds(assistantTick);
    }
    raceDisplay().showAssistant({});
}

}  // namespace rz::racing
