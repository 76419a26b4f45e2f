#include "engine/Engine.h"

namespace rz {

Engine::Engine(const EngineOptions& options)
    : folders_(options.profile),
      settings_(folders_.data / "settings.ini"),
      prefs_(folders_.data / "prefs.json"),
      random_(options.seed),
      clock_(options.virtualClock),
      audio_(options.audio),
      microphone_(options.audio.devices) {
    assets_.mount(Folders::baked() / "app.pack");
}

void Engine::frame(float realSeconds, const std::function<void()>& present) {
    if (scenes_.changeIfDue()) assets_.releaseUnused();
    time_.beginFrame(realSeconds);
    clock_.advance(realSeconds);
    microphone_.advance(realSeconds);
    background_.deliver();
    http_.poll(realSeconds);
    world_.startNewComponents();

    while (time_.beginPhysicsStep()) {
        physics_.beginStep();
        physics2D_.beginStep();
        world_.fixedUpdate();
        physics_.step();
        physics2D_.step();
        world_.resumeRoutines(Moment::PhysicsStep);
    }
    physics_.interpolate(time_.stepFraction());
    physics2D_.interpolate(time_.stepFraction());

    world_.update();
    world_.resumeRoutines(Moment::Frame);
    world_.lateUpdate();

    if (present) present();
    world_.resumeRoutines(Moment::EndOfFrame);
    world_.removeDestroyed();
    audio_.advance(realSeconds);
    prefs_.flush();
}

void Engine::settle() {
    background_.settle();
    http_.settle();
}

}  // namespace rz
