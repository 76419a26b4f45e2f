/*
 * Assembles the hall scene: buildHallScene makes the managers, canvas, camera, areas and menu, and
 * hands them the objects they work with. The order is therefore part of the wiring: a part must
 * exist before another takes it, and later widgets on the canvas lie over earlier ones, so the
 * pop-ups cover the panels. The helper functions build single pieces, and some return what the
 * rest must connect to. addHallContentKinds stands apart and ties kind names to the components
 * that content nodes get.
 */
#include "castle/hall/HallScene.h"

#include "castle/collection/CardFigures.h"
#include "castle/flow/PrincessAggrementScript.h"
#include "castle/hall/ActivePetManager.h"
#include "castle/hall/ChoosePetManager.h"
#include "castle/hall/HallArea.h"
#include "castle/hall/HallHud.h"
#include "castle/hall/HallLayout.h"
#include "castle/hall/HallMenu.h"
#include "castle/hall/HallNews.h"
#include "castle/hall/PrincessKitchenManager.h"
#include "castle/hall/PrincessMainMenuManager.h"
#include "castle/hall/PrincessParentQuiz.h"
#include "castle/hall/SwipeControl.h"
#include "castle/online/LumoraSendServer.h"
#include "castle/online/LumoraShareable.h"
#include "castle/online/TotalScorePlayerOnline.h"
#include "castle/pets/PetBehaviourScript.h"
#include "castle/pets/PetDeathManager.h"
#include "castle/pets/PetEvoNotifiction.h"
#include "castle/pets/PetFigures.h"
#include "castle/raid/KnightAI.h"
#include "castle/raid/PrincessAI.h"
#include "castle/raid/RaidAlarm.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "shell/account/LoginState.h"
#include "shell/audio/OptionManager.h"
#include "shell/audio/SceneMusic.h"
#include "shell/content/ContentKinds.h"
#include "shell/scenes/SceneNames.h"
#include "widgets/Basics.h"

namespace rz::castle {
namespace {

void addCamera(Node& view, PrincessSceneManager& panels) {
    auto& camera = view.make<Camera>("Camera");
    // Twice -30 is -60, which keeps the camera before the effects at -30.
    camera.node().localPosition.z = 2 * hall::inFront;
    // Half the canvas height in world units, so that a picture pixel matches an interface unit: a
    // height of 960 gives 480 / 68.7, about 7.
    camera.orthoSize = screen().smallestCanvas().y / 2 / hall::pixelsPerUnit;
    camera.background = palette::plum;
    // Every other panel hides the hall, which then need not be drawn.
    panels.panelShown.connect(camera,
                              [&camera](int panel) { camera.layers = panel == int(HallPanel::Main) ? ~0u : 0; });
}

/// A tap reads the score again. A guest has only the one that the record keeps.
void addScore(Canvas& canvas) {
    auto& button =
        canvas.add<Button>("Score", at(Anchor::TopLeft, {128, -28}, {TotalScorePlayerOnline::pillSize.x, 72}));
    auto& total = button.add<TotalScorePlayerOnline>("Total", centered({}, TotalScorePlayerOnline::pillSize));
    button.focusable = false;
    // The login is checked at each tap and not while building, so it may change while the hall is
    // open.
    button.onClick = [&total] {
        loginState().hasAccessToken() ? total.getScoreOnline() : hallController().printScorePlayer();
    };
}

Notice& addPhaseNotice(PopupQueue& popups) {
    Notice& notice = addNotice(popups, "Phase2Notif", "Segera Hadir", "prop/construction",
                               "Taman sedang ditata. Permainan ini dibuka pada fase berikutnya. Tunggu, ya!");
    // The notice is made before the InteractScript that takes it, so the script is looked up only
    // when the button is pressed.
    notice.addChoice({"Oke", "ui/icon/check"}, [] { world().find<InteractScript>()->closenotifPhase2(); });
    notice.addCloseButton();
    return notice;
}

LumoraShareable& addPhotoEvent(PopupQueue& popups) {
    Notice& none = addNotice(popups, "NoEvent", "Event Foto", "prop/party-popper",
                             "Belum ada kabar tentang event. Lihat lagi nanti, ya!");
    none.addChoice({"Oke", "ui/icon/check"});
    none.addCloseButton();
    auto& event = popups.add<LumoraShareable>("PhotoEvent", fill());
    // The event tells by signal that it has nothing, and the notice then waits its turn in the
    // queue.
    event.nothingToShow.connect(popups, [&popups, &none] { popups.showInTurn(none); });
    return event;
}

Notice& addLeavingQuestion(PopupQueue& popups) {
    Notice& question = addNotice(popups, "PopUpChangeGame", "Ganti Permainan", "prop/world-map",
                                 "Mau keluar dari istana dan memilih permainan lain?");
    question.addChoice({"Tidak", "ui/icon/close", theme().secondary},
                       [] { PrincessSceneManager::instance->closePopUpChange(); });
    question.addChoice({"Ya", "ui/icon/check"},
                       [] { PrincessSceneManager::instance->ChangeScene(std::string(startScene)); });
    question.addCloseButton();
    return question;
}

/// Adds a kind of content that is just one component.
template <class Behaviour>
void addKind(const std::string& kind) {
    // The content's data is ignored, so a kind that takes settings needs addContentKind directly.
    addContentKind(kind, [](Node& node, const Json&) { node.add<Behaviour>(); });
}

}  // namespace

void buildHallScene(Node& scene) {
    scene.make<PrincessSaveManager>("SaveManager");
    scene.make<LumoraSendServer>("SendServer");
    Canvas& canvas = addScreen(scene, castleTheme);
    auto& curtains = scene.make<SceneTransitionAnimate>("Curtains");
    auto& panels = scene.make<PrincessSceneManager>("SceneManager", curtains);

    // The interface, from back to front.
    addScore(canvas);
    Widget& pages = canvas.addGroup("Panels");

    auto& popups = canvas.add<PopupQueue>("Popups", fill());

    Node& view = scene.addChild("View");
    addCamera(view, panels);
    auto& swipe = view.add<Swipe>();
    auto& stops = view.add<SwipeControl>(swipe, view.add<InteractScript>(addPhaseNotice(popups)));
    // Options and event are children of the pop-ups though the HUD's buttons open them, so they
    // lie over every panel and not just over Main.
    auto& hud =
        pages.add<HallHud>("Main", fill(), stops, popups.add<OptionManager>("Options", fill()), addPhotoEvent(popups));
    auto& alarm = hud.add<RaidAlarm>("PanelWarningWitch", fill());
    // Main is entered by hand, because enlist, which registers the other panels, would hide it.
    panels.listPanel[int(HallPanel::Main)] = hud;
    panels.ActivePetPanel = hud.APM;
    panels.PopUpChangeGame = addLeavingQuestion(popups);

    const auto areas = HallArea::addAll(scene);
    // The name comes from the area table, so the areas must be built first, and renaming that area
    // in the table breaks this lookup.
    scene.find("AreaKitchen")->make<PrincessKitchenManager>("AreaMakan");
    view.add<PrincessMainMenuManager>(
        PrincessMainMenuManager::Parts{scene.addChild("PlayArea"), areas, stops, hud, alarm, addSceneMusic(scene, "")});
    scene.make<PrincessParentQuiz>("ParentQuiz", popups);
    scene.make<PetDeathManager>("DeathNotices", popups);

    // Their pop-ups take turns in this order.
    scene.make<PrincessAggrementScript>("Agreement", popups);
    addEvolutionCheck(scene, popups, curtains);
    scene.make<HallNews>("News", popups);

    // The menu may end with this function, since the handlers it makes hold copies of the number
    // or target and no reference to the menu.
    HallMenu menu(scene, pages, *hud.menuRow, popups);
    // It has no button in the row, because a door that needs a pet opens it from InteractScript.
    menu.addPanelWithoutButton<ChoosePetManager>(HallPanel::PetChoice, "PetChoice", curtains);
    addHallScreens(menu);
}

void addHallContentKinds() {
    addKind<PetBehaviourScript>("hallPet");
    addKind<PrincessAI>("princess");
    addKind<KnightAI>("knight");
    addKind<PetFigures>("pets");
    addKind<CardFigures>("cardFigures");
    // The figure takes a character, which addKind cannot pass.
    addContentKind("sorcerer", [](Node& node, const Json&) { node.add<Figure>(Character::sorcerer()); });
}

}  // namespace rz::castle
