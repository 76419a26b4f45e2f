#pragma once

#include "castle/CastleScenes.h"
#include "engine/scene/Component.h"

namespace rz::castle {

/// Says where a door leads.
struct SceneVariableScript : Component {
    explicit SceneVariableScript(CastleScene scene) : noScene(scene.number), nameScene(scene.name) {}

    int noScene;
    std::string nameScene;
};

}  // namespace rz::castle
