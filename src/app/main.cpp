/*
 * Reads the command line into EngineOptions, builds the Game, opens the window and runs frames
 * until the application quits. A std::exception thrown from the building of the Game onward is
 * logged and makes the program return 1. The Game is destroyed on leaving the try block, which
 * shuts the engine down before the error is logged.
 */
#include <chrono>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/Game.h"

namespace rz {
namespace {

void playUntilQuit(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::nanoseconds frameLength(1'000'000'000 / framesPerSecond);
    // After a hitch the game goes on from where it was, rather than leaping ahead.
    constexpr float longestFrame = 0.1f;

    // Starting one frame length back gives the first frame a normal duration instead of almost
    // none.
    auto last = Clock::now() - frameLength, due = Clock::now();
    while (!application().quitting()) {
        const auto now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - std::exchange(last, now)).count();
        engine.frame(std::min(seconds, longestFrame), [] { graphics().present(); });
        // Several rules count frames, so a faster display must not make more of them.
        due = std::max(due + frameLength, Clock::now());
        // When a frame overruns, due has become the present time and this returns at once. The
        // schedule goes on from there, so missed frames are not made up in a burst.
        std::this_thread::sleep_until(due);
    }
}

}  // namespace
}  // namespace rz

int main(int argc, char** argv) {
    using namespace rz;

    EngineOptions options{.seed = std::random_device()(), .audio = {.devices = true}};
    std::string scene, picture;
    std::vector<std::pair<std::string, std::string>> overrides;
    CLI::App app("Radezir Rizu Dovu: a castle full of pets and a world of toy-car races, for a child and a parent.");
    app.add_option("--data", options.profile, "The profile folder (default: ~/.local/share/radezir)")->type_name("DIR");
    app.add_option("--scene", scene, "Open this scene instead of the start scene")->type_name("NAME");
    app.add_option("--camera", picture, "A PNG or JPEG picture that the camera sees")->type_name("FILE");
    app.add_option("--set", overrides, "Change a setting for this run: --set window.fullscreen on")
        ->type_name("NAME VALUE");
    app.footer("Settings are read from settings.ini in the profile folder; config/settings.ini describes them all.");
    app.add_option_function<std::string>(
           "--backend", [&](const std::string& url) { options.settings["backend.host"] = url; },
           "Use this host instead of the stand-in")
        ->type_name("URL");
    CLI11_PARSE(app, argc, argv);
    // An insert keeps a key that is already there, so --backend wins over --set backend.host.
    options.settings.insert(overrides.begin(), overrides.end());

    try {
        Game game(options);
        if (!picture.empty()) cameraDevice().showPicture(picture);
        application().window.open("Radezir Rizu Dovu", settings().isOn("window.fullscreen"), true);
        // Comes after the constructor has loaded the start scene, and asks for this one in its
        // place.
        if (!scene.empty()) game.jumpTo(scene);
        playUntilQuit(game.engine);
    } catch (const std::exception& error) {
        log::error("{}", error.what());
        return 1;
    }
}
