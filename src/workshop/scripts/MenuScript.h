/*
 * Stores the chosen level in the preferences before it loads the next scene, as that scene is
 * handed no number and has to read it from there.
 */
#pragma once

#include "engine/platform/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"

namespace rz::workshop {

/// The beginnings of a level menu.
class menuScript_ : public Component {
public:
    static constexpr std::string_view levelKey = "Level";

    void PlayGame(int LevelNumber) {
        prefs().setInt(levelKey, LevelNumber);
        scenes().load("Game");
    }
    void OpenLink(const std::string& url) { application().openLink(url); }
};

}  // namespace rz::workshop
