/*
 * Runs the backend as a program of its own: it reads the options, opens the settings, starts the
 * server, prints its address and sleeps until SIGINT or SIGTERM. The server lives inside the `try`
 * block, so it is destroyed in the normal way once the signal has come. An exception on the way is
 * printed and gives exit code 1.
 */
#include <csignal>

#include <CLI/CLI.hpp>

#include "engine/storage/Folders.h"
#include "engine/storage/Settings.h"
#include "server/StandIn.h"

int main(int argc, char** argv) {
    using namespace rz;

    Path profile;
    int port = 8750;
    CLI::App app("Serves the game's backend and content on this machine, for several games to share.");
    app.add_option("--data", profile, "The profile folder; the accounts are kept in its server/ (default: your own)");
    app.add_option("--port", port, "The port on 127.0.0.1; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only `sigwait` receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // Threads inherit this mask. Without it a signal could end the process before `standIn` is
    // destroyed.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const Folders folders(profile);
        const Settings settings(folders.data / "settings.ini");
        const WallClock clock;
        const server::StandIn standIn({folders.data / "server", settings.text("backend.api_key"), port}, clock);
        fmt::print("Serving on {}\n", standIn.url());
        // Output to a pipe is buffered, and a program waiting there for the address would not see
        // it.
        std::fflush(stdout);
        int received = 0;
        sigwait(&endings, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
