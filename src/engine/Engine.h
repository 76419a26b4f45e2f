#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/content/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/routine/Background.h"
#include "engine/routine/Workers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Interface.h"

namespace rz {

/// Everything that differs between the game in a player's hands and the same game under test.
struct EngineOptions {
    Path profile;  ///< empty for the user's own
    Settings::Overrides settings;
    std::uint64_t seed = 1;
    /// Set by a played test, which must end the same way in every run: the stand-in backend draws from the seed too.
    bool repeatable = false;
    std::optional<DateTime> virtualClock;
    std::optional<IVec2> screenSize;  ///< in place of the settings'
    AudioOptions audio;               ///< by default nothing is heard
};

/// Owns the engine's services and runs one frame at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options);

    /// `present` is called at the point where the frame is ready to be drawn. Without it the frame is not drawn.
    void frame(float realSeconds, const std::function<void()>& present = {});
    /// Blocks until everything that was asked of the outside has answered.
    void settle();
    /// Destroys every object, lets the last requests go out and writes the last files, for an owner whose own
    /// services they need.
    void shutDown();

private:
    // In the order of their need for each other. The world is last, so its objects go while all else still stands.
    Folders folders_;
    Settings settings_;
    FileWriter files_;
    Prefs prefs_;
    RandomStreams random_;
    GameTime time_;
    WallClock clock_;
    Screen screen_;
    Application application_;
    Workers workers_;
    Assets assets_;
    Font font_;
    Input input_;
    Interface interface_;
    Graphics graphics_;
    Audio audio_;
    Microphone microphone_;
    Background background_;
    Http http_;
    Physics physics_;
    Physics2D physics2D_;
    Scenes scenes_;
    World world_;
};

}  // namespace rz
