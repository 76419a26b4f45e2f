#pragma once

#include "castle/CastleScenes.h"
#include "engine/scene/Scenes.h"

namespace rz::study {

/// Two plain exits, taken at once and without the curtains.
struct StudyGameSceneManager {
    static void reloadScene() { scenes().load(scenes().activeName()); }
    static void BacktoMainHall() { scenes().load(castle::scene::hall.name); }
};

}  // namespace rz::study
