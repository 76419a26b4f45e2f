#include "playtest/Measure.h"

#include <chrono>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Text.h"

namespace rz::playtest {
namespace {

double millisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string summary(std::vector<double> times) {
    std::ranges::sort(times);
    return fmt::format("median {:.2f} ms, 99th percentile {:.2f} ms", times[times.size() / 2],
                       times[times.size() * 99 / 100]);
}

/// How long this process has run, as the kernel counts from its start: loading its libraries included.
double millisecondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    // The start time is the twentieth field after the program's name, which is bracketed and may hold blanks.
    const auto fields = split(line.substr(line.rfind(')') + 2), ' ');
    const double started = std::stod(fields.at(19)) / double(::sysconf(_SC_CLK_TCK));
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - started) * 1000;
}

}  // namespace

std::string measureStart(Player& player) {
    if (gameTime().frame() != 0) fail("measure-start only measures the first frame");
    player.frame([] { graphics().present(); });
    return fmt::format("first frame: {:.0f} ms\n", millisecondsSinceStart());
}

std::string measure(Player& player, double seconds) {
    // A game in a window would have compiled its shaders and uploaded this scene's pictures long ago.
    graphics().present();

    std::vector<double> logic, whole;
    for (int left = std::max(1, Player::framesIn(seconds)); left > 0; --left) {
        player.game.engine.settle();  // waiting for replies is no part of a frame
        double drawing = 0;
        whole.push_back(
            millisecondsOf([&] { player.frame([&] { drawing = millisecondsOf([] { graphics().present(); }); }); }));
        logic.push_back(whole.back() - drawing);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return fmt::format("logic: {}\nframe: {}\npeak memory: {} MB\n", summary(logic), summary(whole),
                       usage.ru_maxrss / 1024);
}

std::string measureLoad(Player& player, std::string_view scene) {
    constexpr int framesToSettle = 10;
    graphics().present();
    player.game.jumpTo(scene);
    double longest = 0;
    for (int frame = 0; frame < framesToSettle; ++frame) {
        player.game.engine.settle();
        longest = std::max(longest, millisecondsOf([&] { player.frame([] { graphics().present(); }); }));
    }
    return fmt::format("load: {:.0f} ms\n", longest);
}

}  // namespace rz::playtest
