#include "castle/hall/HallScene.h"

#include "castle/hall/HallMenu.h"
#include "castle/online/LumoraSendServer.h"
#include "castle/online/TotalScorePlayerOnline.h"
#include "castle/store/PrincessSaveManager.h"
#include "shell/audio/SceneMusic.h"
#include "widgets/Basics.h"

namespace rz::castle {

void buildHallScene(Node& scene) {
    scene.make<PrincessSaveManager>("SaveManager");
    scene.make<LumoraSendServer>("SendServer");
    addSceneMusic(scene, "castle/music/hall-day");
    Canvas& canvas = addScreen(scene, castleTheme);
    auto& panels = scene.make<PrincessSceneManager>("SceneManager", scene.make<SceneTransitionAnimate>("Curtains"));
    Widget& main = canvas.addGroup("Main");
    panels.listPanel[int(HallPanel::Main)] = main;
    canvas.add<TotalScorePlayerOnline>("Score", at(Anchor::TopLeft, {128, -32}, TotalScorePlayerOnline::pillSize));
    Grid& row = addGrid(main, at(Anchor::Bottom, {0, 10}, {}), Grid::oneRow, {108, 100}, {10, 0});
    Widget& pages = canvas.addGroup("Panels");
    HallMenu menu(scene, pages, row, canvas.add<PopupQueue>("Popups", fill()));
    addHallScreens(menu);
}

}  // namespace rz::castle
