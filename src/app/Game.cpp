#include "app/Game.h"

#include "app/SceneList.h"
#include "shell/content/Assetbundle.h"

namespace rz {

Game::Game(const EngineOptions& options) : engine(options) {
    addAllScenes();
    scenes().load("Sampler");
}

Game::~Game() { engine.shutDown(); }

void Game::jumpTo(std::string_view scene) {
    _Assetbundle::useBakedContent();
    scenes().load(scene);
}

}  // namespace rz
