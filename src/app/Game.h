#pragma once

#include "device/camera/CameraDevice.h"
#include "device/cloud/CloudGames.h"
#include "engine/Engine.h"
#include "server/LocalHosts.h"
#include "shell/account/LoginState.h"

namespace rz {

/// The whole game, put together: the engine, the services above it and the list of scenes. The window's loop and the
/// playtest tool both drive this and nothing else.
class Game {
public:
    /// The first frame shows the start scene.
    explicit Game(const EngineOptions& options);
    ~Game();

    Engine engine;

    /// Opens a scene without the way that leads to it, on the content that was baked beside the program.
    void jumpTo(std::string_view scene);

private:
    server::LocalHosts hosts_;
    LoginState loginState_;
    CloudGames cloudGames_;
    CameraDevice camera_;
};

}  // namespace rz
