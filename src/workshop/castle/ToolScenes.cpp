/*
 * Builds four live scenes with their usual builders and lays a drawer of developer tools over
 * each. A press closes the drawer and then runs the tool, which looks up its target in the current
 * scene at that moment instead of keeping a reference from building time. Quick tools act at once;
 * those that wait for a frame, the network or an upload are routines started on the store. A tool
 * therefore belongs only in the drawer of a scene that contains the parts it asks for.
 */
#include "workshop/castle/ToolScenes.h"

#include "castle/collection/CollectionManager.h"
#include "castle/flow/SceneTransitionAnimate.h"
#include "castle/hall/ChoosePetManager.h"
#include "castle/hall/HallMenu.h"
#include "castle/hall/HallScene.h"
#include "castle/hall/InteractScript.h"
#include "castle/hall/PrincessMainMenuManager.h"
#include "castle/hall/PrincessParentQuiz.h"
#include "castle/pets/Needs.h"
#include "castle/pets/PetBehaviourScript.h"
#include "castle/raid/Courtier.h"
#include "castle/raid/SorcererAI.h"
#include "castle/screens/DailyRewardManager.h"
#include "castle/screens/LeaderboardManager.h"
#include "castle/screens/PrincessBadgeManager.h"
#include "castle/selfie/PrincessChampionSelfieManager.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "scan/ScanScenes.h"
#include "scan/castle/PrincessScanManager.h"
#include "shell/behaviours/ArgumentFunction.h"
#include "shell/cloud/GooglePlayManager.h"
#include "shell/notices/AnalyticsEvents.h"
#include "shell/notices/MobileNotif.h"
#include "shell/start/StartScene.h"
#include "workshop/Bench.h"
#include "workshop/drafts/Records.h"

namespace rz::workshop {
namespace {

using namespace castle;

// The name is a bare pointer, meant for string literals.
struct Tool {
    const char* name;
    std::function<void()> use;
};

/// A tool closes the drawer, so that what it does can be seen.
void addDrawer(Node& scene, const std::vector<Tool>& tools, int columns = 3) {
    constexpr int overTheScene = 90;
    Canvas& front = scene.make<Canvas>("Tools", overTheScene);
    Button& handle =
        addButton(front, at(Anchor::TopLeft, {24, -124}, {170, 72}), {"Alat", "prop/hammer-and-wrench"}, {});
    // As tall as its rows of tools, between its title and its foot.
    const int rows = (int(tools.size()) + columns - 1) / columns;
    // The hall's 18 tools in 3 columns give (18 + 2) / 3 = 6 rows, so the width is 310 * 3 + 70 =
    // 1000 and the height 82 * 6 + 200 = 692, cut to 600. Two tools in one column give 364 high,
    // with the width raised from 380 to 600.
    const Vec2 size{std::max(600.f, 310.f * float(columns) + 70), std::clamp(82.f * float(rows) + 200, 320.f, 600.f)};
    Popup& drawer = addPopup(front, "Drawer", "Alat Pengembang", size);
    // The switcher is a component on the canvas node that also carries the handle and the drawer,
    // so the callbacks can hold it by reference.
    auto& switcher = front.node().add<ArgumentFunction>(std::vector<Ref<Node>>{drawer.node()});
    handle.onClick = [&switcher] { switcher.SetActiveOn(); };
    drawer.addCloseButton();

    Grid& grid = addGrid(drawer.panel(), centered({0, -14}, {}), columns, {296, 72}, {14, 10});
    // Each button copies its tool's function, because the list is usually a temporary of the
    // caller and is gone before the first press.
    for (const Tool& tool : tools)
        addButton(grid, {}, {tool.name, {}, theme().secondary}, [&switcher, use = tool.use] {
            switcher.SetActiveOff();
            use();
        });
}

/// Shown or not.
template <class Part>
Part& sceneOwn() {
    // The part must exist somewhere below the scene, since the search result is dereferenced
    // directly.
    return *world().scene().findBelow<Part>();
}

// Adds a full need's worth on top of what each available pet has, for every need, instead of
// setting a level.
void careForPets() {
    for (const auto& pet : hallController().ListAvaiablePet)
        for (int need = 0; need < std::ssize(needs); ++need) pet->petAddStatus(need, fullNeed);
}

void letSorcererGo() {
    // Does nothing unless the sorcerer is both shown and alive.
    if (auto& sorcerer = sceneOwn<SorcererAI>(); sorcerer.shown() && sorcerer.sorcererAlive) sorcerer.SorcererRun();
}

// Asks about the first available pet, so the list must not be empty.
void askQuestion() { sceneOwn<PrincessParentQuiz>().ShowParentQuestion(*hallController().ListAvaiablePet.front()); }

void answerQuestion() {
    auto& quiz = sceneOwn<PrincessParentQuiz>();
    // Hands the quiz its own stored answer, so the reply matches whichever question it holds at
    // that moment.
    quiz.ParentQuestionAnswered(quiz.CorrectAnswer);
}

void hideCourt() {
    std::vector<Ref<Node>> court;
    for (Courtier* courtier : world().scene().findAllBelow<Courtier>()) court.emplace_back(courtier->node());
    PrincessMainMenuManager::DeactiveGO(court);
}

Routine showSampleBoard() {
    auto& screen = sceneOwn<LeaderboardManager>();
    // The rows are filled in only once the panel reports itself shown, so the wait must stay
    // between opening and filling. If the panel never shows, the routine keeps waiting.
    HallMenu::open(HallPanel::Leaderboard);
    while (!screen.shown()) co_await nextFrame();
    screen.showTopTen({{{"Dewi", 1, 900}, {"Budi", 2, 750}, {"Sari", 3, 600}, {"Eko", 4, 420}}, {"Eko", 4, 420}});
}

Routine logNetTime() {
    const auto time = co_await DailyRewardManager::GetNetTime();
    // A failed request yields no time, which is logged as "unknown".
    log::info("Net time: {}", time ? time->format(isoDateTime) : "unknown");
}

}  // namespace

// The hall is built first; the drawer is only added to it. None of the tools captures anything, so
// they hold nothing of the scene between presses.
void buildHallToolsScene(Node& scene) {
    buildHallScene(scene);
    addDrawer(scene, {{"Rawat pet", careForPets},
                      {"Elus semua pet", [] { sceneOwn<InteractScript>().onpetTouch(); }},
                      {"Kunci pilihan pet", [] { sceneOwn<ChoosePetManager>().RemoveListener(); }},
                      {"Panggil penyihir", [] { hallController().TriggerSorcerer(true); }},
                      {"Penyihir kabur", letSorcererGo},
                      {"Sembunyikan putri", hideCourt},
                      {"Buka kuis", askQuestion},
                      {"Jawab benar", answerQuestion},
                      {"Tambah bibit", PrincessParentQuiz::Presentt},
                      {"Impor kartu", [] { sceneOwn<CollectionManager>().addMarkerfronDB(); }},
                      {"Lupakan kartu", [] { store().ResetData(); }},
                      {"Hitung hari", [] { store().CekWaktu(); }},
                      {"Contoh peringkat", [] { store().run(showSampleBoard()); }},
                      {"Kirim lencana", [] { PrincessBadgeManager::GetScorefromBadge(0); }},
                      {"Uji kirim", [] { store().run(PrincessSaveManager::Upload()); }},
                      {"Waktu web", [] { store().run(logNetTime()); }},
                      {"Tirai", [] { sceneOwn<SceneTransitionAnimate>().Transition(); }},
                      {"Ke aula", InteractScript::ChangeScene}});
}

void buildScanToolsScene(Node& scene) {
    scan::buildCastleScanScene(scene);
    // Recording a pet uses the first scan record of the castle cards, so there must be at least
    // one.
    addDrawer(scene, {{"Ambil hitungan", [] { sceneOwn<scan::PrincessScanManager>().loadDataMarker(); }},
                      {"Catat pet",
                       [] { sceneOwn<scan::PrincessScanManager>().AddPet(castleCards().scanRecords().front()); }}});
}

void buildStartToolsScene(Node& scene) {
    buildStartScene(scene);
    // The shop notice gets a moment exactly one day ahead of the wall clock.
    addDrawer(scene, {{"Promo toko", [] { MobileNotif::instance->NotifMinimarket(wallClock().now().plusDays(1)); }},
                      {"Promo hadiah", [] { MobileNotif::instance->NotifHadiah(); }},
                      {"Promo terakhir", [] { MobileNotif::instance->NotifHadiah2(); }},
                      {"Catat lencana", [] { AnalyticsEvents::SendBadgeClaim("Uji"); }},
                      {"Catat kode", [] { AnalyticsEvents::SendRedeemCode(0); }},
                      {"Keluar dari awan", [] { GooglePlayManager::Instance->SignoutGoogle(); }}});
}

void buildSelfieToolsScene(Node& scene) {
    buildSelfieScene(scene);
    addDrawer(scene,
              {{"Event foto", [] { sceneOwn<PrincessChampionSelfieManager>().openBanner(); }},
               {"Ke aula", [] { sceneOwn<PrincessChampionSelfieManager>().backToHall(); }}},
              1);
}

}  // namespace rz::workshop
