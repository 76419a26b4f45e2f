/*
 * Random play against whatever the screen offers at the moment. Each round rolls for one action,
 * aims it at something tappable or anywhere on the screen, and sends it through the player or
 * straight into the input queue. Some frames follow, so the game can react before the next roll.
 */
#include "playtest/Monkey.h"

#include "playtest/Sight.h"

namespace rz::playtest {
namespace {

// These go to Player::holdControl, so each has to be a name that setControl accepts; an unknown
// one fails there.
constexpr const char* keys[]{"Up",    "Down", "Left",      "Right", "Return", "Escape",
                             "Space", "Tab",  "Backspace", "W",     "pad:a",  "pad:start"};
constexpr const char* words[]{"7", "12", "2018", "Dewi", "é漢 '\"%&", "WWWWWWWWWWWWWWWWWWWWWWWW"};

Vec2 somewhere(Random& random) {
    const auto targets = tappables();
    const Rect area = !targets.empty() && random.chance(0.85f) ? random.pick(targets).area : screen().area();
    // Keeps to the middle 80% of the area on both axes: one that spans x 200 to 300 is hit between
    // 210 and 290.
    return area.min + area.size() * Vec2(random.uniform(0.1f, 0.9f), random.uniform(0.1f, 0.9f));
}

void actOnce(Player& player, Random& random) {
    const float roll = random.uniform();
    // While typing, text takes every roll below 0.7, so the tap branch is never reached: rolls up
    // to 0.82 drag, up to 0.85 pinch, and the rest hold a key.
    if (input().typing() && roll < 0.7f) {
        input().feed(event::Text{random.pick(words)});
    } else if (roll < 0.6f) {
        const Vec2 point = somewhere(random);
        for (int taps = random.chance(0.15f) ? 2 : 1; taps > 0; --taps) player.tap(point);
    } else if (roll < 0.82f) {
        player.press(somewhere(random));
        player.move(somewhere(random), random.uniform(0.05f, 0.5f));
        player.release();
    } else if (roll < 0.85f) {
        input().feed(event::Pinch{somewhere(random), random.uniform(-150, 150)});
    } else {
        player.holdControl(random.pick(keys), random.uniform(0, 0.6f));
    }
    player.frames(random.between(1, 24));
}

}  // namespace

void monkey(Player& player, double seconds) {
    Random random(decorRng().next());
    for (const double end = gameTime().realNow() + seconds; gameTime().realNow() < end;) {
        actOnce(player, random);
        // An action may have asked the game to quit; withdrawing that after each one lets the run
        // use its full time.
        application().cancelQuit();
    }
}

}  // namespace rz::playtest
