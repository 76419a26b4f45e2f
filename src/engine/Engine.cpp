#include "engine/Engine.h"

#include <malloc.h>

#include "engine/core/Text.h"

namespace rz {
namespace {

/// The position of a setting's value among those it may have.
int choiceOf(std::string_view setting, const std::vector<std::string>& choices) {
    const auto found = std::ranges::find(choices, settings().text(setting));
    if (found == choices.end()) fail("In settings.ini, \"{}\" must be one of: {}.", setting, join(choices, ", "));
    return int(found - choices.begin());
}

/// A software renderer frees and takes back megabytes every frame, and handing them to the system each time triples
/// the cost of a busy frame. What is larger than that, such as a download, goes back at once.
/// Every thread shares one pool: the workers' pictures are freed by the main thread once uploaded, and in pools of
/// their own that memory stayed with the workers, out of the main thread's reach, some 15 to 25 MB at a scene's load.
/// The workers take memory a few times a picture, so they hardly ever wait for the pool. This comes before any work
/// is given to them, which is when they first take memory.
void tuneAllocator() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_ARENA_MAX, 1);
}

IVec2 windowSizeSetting() {
    return glm::clamp(IVec2{settings().integer("window.width"), settings().integer("window.height")}, 320, 8192);
}

}  // namespace

Engine::Engine(const EngineOptions& options)
    : folders_(options.profile),
      settings_(folders_.data / "settings.ini", options.settings),
      prefs_(folders_.data / "prefs.json"),
      random_(options.seed),
      clock_(options.virtualClock),
      screen_(options.screenSize.value_or(windowSizeSetting())),
      graphics_(application_.window, [this](Painter& painter) { interface_.draw(painter); }),
      audio_(options.audio),
      microphone_(options.audio.devices) {
    tuneAllocator();
    log::setLevel(log::Level(choiceOf("log.level", {"debug", "info", "warning", "error"})));
    graphics_.smoothing =
        std::array<std::optional<bool>, 3>{{{}, true, false}}[choiceOf("window.smoothing", {"auto", "on", "off"})];
    scenes_.beforeBuilding = [this] {
        screen_.orientation = Orientation::Landscape;
        screen_.surround = {};
        interface_.focus.enabled = true;
    };
    assets_.mount(Folders::baked() / "app.pack");
    // The system may end a game that is out of sight without warning.
    application_.pauseChanged.connect(files_, [this](bool paused) {
        if (paused) files_.finish();
    });
}

void Engine::frame(float realSeconds, const std::function<void()>& present) {
    graphics_.drawsFrame = bool(present);
    if (scenes_.changeIfDue()) assets_.releaseUnused();
    time_.beginFrame(realSeconds);
    clock_.advance(realSeconds);
    microphone_.advance(realSeconds);
    background_.deliver();
    http_.poll(realSeconds);
    application_.window.pumpEvents();
    input_.beginFrame(realSeconds);
    interface_.layOut();
    world_.startNewComponents();
    interface_.routeInput();

    while (time_.beginPhysicsStep()) {
        physics_.beginStep();
        physics2D_.beginStep();
        world_.fixedUpdate();
        physics_.step();
        physics2D_.step();
    }
    physics_.interpolate(time_.stepFraction());
    physics2D_.interpolate(time_.stepFraction());

    world_.update();
    world_.resumeRoutines(Moment::Frame);
    world_.lateUpdate();
    interface_.layOut();

    if (present) present();
    world_.resumeRoutines(Moment::EndOfFrame);
    world_.removeDestroyed();
    audio_.advance(realSeconds);
    prefs_.flush();
}

void Engine::shutDown() {
    world_.clear();
    prefs_.flush();
    http_.finish();
    files_.finish();
}

void Engine::settle() {
    background_.settle();
    http_.settle();
    files_.finish();
}

}  // namespace rz
