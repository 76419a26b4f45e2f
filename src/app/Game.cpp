/*
 * Building the game lists the scenes and sets the sign-in prompt before the start scene loads;
 * destroying it shuts the engine down while the services declared after it still exist.
 */
#include "app/Game.h"

#include "app/SceneList.h"
#include "shell/cloud/SignInPrompt.h"
#include "shell/content/Assetbundle.h"
#include "shell/scenes/SceneNames.h"

namespace rz {

Game::Game(const EngineOptions& options)
    : engine(options),
      hosts_(options.repeatable ? std::optional(options.seed) : std::nullopt),
      camera_(options.audio.devices) {
    addAllScenes();
    cloudGames_.prompt = askToSignIn;
    scenes().load(startScene);
}

Game::~Game() { engine.shutDown(); }

void Game::jumpTo(std::string_view scene) {
    _Assetbundle::useBakedContent();
    scenes().load(scene);
}

}  // namespace rz
