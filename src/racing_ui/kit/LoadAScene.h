#pragma once

#include "engine/scene/Scenes.h"
#include "racing/flow/SceneNames.h"
#include "racing_ui/kit/Menu_Manager.h"
#include "widgets/Bar.h"
#include "widgets/Basics.h"

namespace rz::racing {

/// The kit's loading page: a car that drives along a bar. Each load brings it up first.
class LoadAScene : public Widget {
public:
    explicit LoadAScene(Menu_Manager& pages);

    /// Only brings the page up, for a load that the championship manager makes.
    void open();
    void VKT_LoadAScene(std::string scene) { begin(std::move(scene)); }
    void LoadASceneWithThisNumber(int number) { begin(scenes().nameOf(number)); }
    void ReloadAScene() { begin(scenes().activeName()); }
    void VKT_LoadMenuScene() { begin(std::string(kitMenuScene)); }

private:
    void update() override;

    void begin(std::string scene);
    Routine load(std::string scene);

    Menu_Manager& pages_;
    Ref<Label> LoadingText;
    Ref<Bar> bar_;
    Ref<Widget> car_;
};

}  // namespace rz::racing
