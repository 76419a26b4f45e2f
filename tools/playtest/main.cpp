/*
 * The command line of the playtest runner. Options are parsed into the engine's settings, then the
 * script is loaded and played by a Journey. A bad option ends the program through the parser's own
 * error exit, while anything that goes wrong during play is printed as one FAILED line with exit
 * code 1. Reaching the end means success and exit code 0.
 */
#include <CLI/CLI.hpp>

#include "engine/core/Text.h"
#include "playtest/Journey.h"

namespace rz {
namespace {

DateTime clockFrom(const std::string& text) {
    const auto clock = DateTime::parse(text, isoDateTime);
    // Thrown from within an option's callback, so the parser reports it like any other bad
    // argument.
    if (!clock) throw CLI::ValidationError("--clock", "expected a time like 2026-01-05T09:00:00");
    return *clock;
}

IVec2 sizeFrom(const std::string& text) {
    const auto sides = split(text, 'x');
    const IVec2 size{parseInt(sides.front()).value_or(0), parseInt(sides.back()).value_or(0)};
    // A side that is not a number becomes 0 and fails the range of 16 to 8192. The count of parts
    // is checked as well, since "1280x5x720" would otherwise pass as 1280 by 720.
    if (sides.size() != 2 || size != glm::clamp(size, 16, 8192))
        throw CLI::ValidationError("--size", "expected a size like 1280x720");
    return size;
}

}  // namespace
}  // namespace rz

int main(int argc, char** argv) {
    using namespace rz;
    using Text = const std::string&;

    EngineOptions options{.screenSize = IVec2{1280, 720}};
    std::string script;
    bool inWindow = false;
    CLI::App app("Plays the game from a script, with no display and faster than real time. See docs/playtest.md.");
    app.add_option("script", script, "The script; - reads standard input")->required();
    app.add_option("--data", options.profile, "The profile (default: a new temporary folder)")->type_name("DIR");
    app.add_option("--seed", options.seed, "The random seed")->capture_default_str();
    app.add_option_function<std::string>(
        "--clock", [&](Text text) { options.virtualClock = clockFrom(text); },
        "The date and time at start (default: 2026-01-05T09:00:00)");
    app.add_option_function<std::string>(
        "--size", [&](Text text) { options.screenSize = sizeFrom(text); }, "The screen (default: 1280x720)");
    app.add_option_function<std::string>(
        "--backend", [&](Text url) { options.settings["backend.host"] = url; },
        "Use this host instead of the stand-in");
    app.add_flag("--window", inWindow, "Draw every frame in a real window");
    app.add_option("--audio", options.audio.recording, "Record the mix")->type_name("FILE.wav");
    CLI11_PARSE(app, argc, argv);
    // Only warns; the run goes on with the given host.
    if (options.settings.contains("backend.host"))
        log::warning("The host at {} answers as it will, so this seed may not give the same result twice.",
                     options.settings["backend.host"]);

    try {
        // The Journey is a temporary, so it is destroyed at the end of this statement. The check
        // below therefore also sees exceptions that escaped while the game shut down; with a named
        // variable it would run too early.
        playtest::Journey(options, inWindow).play(playtest::loadScript(script));
        if (log::escapedCount() > 0) fail("an exception ended a handler as the game quit");
    } catch (const std::exception& error) {
        fmt::print("FAILED {}\n", error.what());
        return 1;
    }
}
