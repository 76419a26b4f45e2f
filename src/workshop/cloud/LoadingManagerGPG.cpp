/*
 * Takes the player from start-up to the hub scene, by way of sign-in and a cloud read when there
 * is a connection, and directly when there is none.
 */
#include "workshop/cloud/LoadingManagerGPG.h"

#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "shell/scenes/SceneNames.h"

namespace rz::workshop {

void LoadingManagerGPG::start() {
    if (!Instance) Instance = this;
    application().keepScreenAwake();
    run(startUp());
}

Routine LoadingManagerGPG::startUp() {
    if (!http().online())
        log::info("gadainternet");
    else if (co_await cloudGames().signIn())
        co_await checkSaveFile();
    else
        co_return log::warning("Error Login");
    changescene_->ClickAsync(std::string(hubScene));
}

Routine LoadingManagerGPG::checkSaveFile() {
    gateway_->OpenSave(false);
    // The flag is static, so a read that succeeded earlier in the run ends this wait at once.
    co_await until([] { return GooglePlayData::LoadSaveFile; });
    log::info("{}", gateway_->JsonSaveString.empty() ? "dont have save file" : "has save file");
    log::info("Go to MainMenu");
}

}  // namespace rz::workshop
