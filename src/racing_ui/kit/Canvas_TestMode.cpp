/*
 * Puts tools for trying out a race on the screen: a wrench button that opens a grid of them, a
 * speed readout for each human player, and the space key to set off the obstacles. The constructor
 * makes just the button and the hidden grid. start() adds the rest, which reads the running race
 * through its singletons, so these must exist by then. The tools act directly on the live objects,
 * and closing the grid undoes nothing. They are kept out of the key focus.
 */
#include "racing_ui/kit/Canvas_TestMode.h"

#include "engine/input/Input.h"
#include "racing/car/CarController.h"
#include "racing/car/cupgAttractor.h"
#include "racing/championship/championshipM.h"
#include "racing/driver/CarAI.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/LapCounter.h"
#include "racing/race/RaceContent.h"
#include "racing/race/RaceTuning.h"
#include "racing/track/Explode.h"
#include "racing/track/Track.h"
#include "widgets/Basics.h"
#include "widgets/Toggle.h"

namespace rz::racing {
namespace {

// In the order of gType's values, since an index into this array is cast to gType and back.
constexpr std::array gravityNames{"Standart", "Faux", "FauxWithRotation"};
/// Upward, since a loop's gravity is negative.
constexpr Vec3 entryPush{0, -60, 0};

Game_Manager& race() { return *Game_Manager::instance; }

/// One player's speed.
class KMH : public Component {
public:
    // Keeps references only, so the label and the car must outlive this component.
    KMH(Label& label, const CarController& car) : label_(label), car_(car) {}

private:
    void update() override { label_.setText("KMH: {}", car_.VKT_KMH()); }

    Label& label_;
    const CarController& car_;
};

// Puts one obstacle on every place of every lane. Nothing is cleared first, so a second press adds
// another full set.
void SpawningObstacleTest() {
    for (const LaneHolder& lanes : race().track().data().obstacleHolders)
        for (const TrackPose& place : lanes) addObstacle(race().track().node(), place, 2);
}

void SpawningPointTest() {
    for (const LaneHolder& lanes : race().track().data().pickupHolders)
        for (const TrackPose& place : lanes) addPickup(race().track().node(), place, 1);
}

/// What a network layer would do once all players are there.
void startOnlineRace() {
    // All cars are claimed before the lap counter is set up and the race starts, so both steps
    // find the flags already set.
    for (const auto& car : race().list_Cars) car->b_IsMine = true;
    LapCounter::instance->Online_InitLapCOunter();
    race().RaceStart();
}

// Takes a pointer to the CarAI member, so one function serves several switches. The cars are
// looked up at each flip, and the humans' cars are in that list as well.
std::function<void(bool)> flipOfDrivers(bool CarAI::*flag) {
    return [flag](bool on) {
        for (const auto& car : race().list_Cars) car->carAI.*flag = on;
    };
}

}  // namespace

Canvas_TestMode::Canvas_TestMode() : tools_(addGrid(*this, at(Anchor::Top, {0, -156}, {}), 4, {250, 60}, {8, 8})) {
    tools_->hide();
    addIconButton(*this, "Alat", at(Anchor::Left, {20, 60}, {88, 92}), "prop/wrench", palette::blue, [this] {
        tools_->show(!tools_->shown());
    }).focusable = false;
}

void Canvas_TestMode::start() {
    Grid& speeds = addGrid(*this, at(Anchor::Top, {0, -84}, {}), Grid::oneRow, {240, 56}, {24, 0});
    // Relies on the human players' cars coming first in list_Cars: with two humans, the pills show
    // cars 0 and 1.
    for (int slot = 0; slot < race().setup.humans; ++slot)
        node().add<KMH>(addPill(speeds, centered({}, speeds.cell), "prop/racing-car", ""), *race().list_Cars[slot]);
    addRoadTools();
    addGravityTools();
    addCarTools();
}

void Canvas_TestMode::update() {
    if (!input().key(Key::Space).pressed) return;
    // Searched for at each press, which also catches obstacles that the tools have added since the
    // start.
    for (Explode* obstacle : world().findAll<Explode>()) obstacle->Exploding();
}

Button& Canvas_TestMode::addTool(ButtonLook look, std::function<void()> action) {
    Button& tool = addButton(*tools_, {}, std::move(look), std::move(action));
    tool.focusable = false;
    return tool;
}

void Canvas_TestMode::addSwitchTool(ButtonLook look, bool on, std::function<void(bool)> flip) {
    Toggle& tool = addChoice(*tools_, {}, std::move(look));
    tool.focusable = false;
    // Set before the handler is attached, so that showing the starting state cannot trigger the
    // flip.
    tool.setOn(on);
    tool.onChange = std::move(flip);
}

void Canvas_TestMode::addRoadTools() {
    addTool({"Rintangan acak", "prop/game-die"}, [] { race().SpawnObstacle(); });
    addTool({"Semua rintangan", "prop/construction"}, SpawningObstacleTest);
    addTool({"Semua poin", "prop/star"}, SpawningPointTest);
    addSwitchTool({"Hitung lap", "prop/chequered-flag"}, LapCounter::instance->b_ActivateLapCounter,
                  [](bool on) { LapCounter::instance->b_ActivateLapCounter = on; });
}

void Canvas_TestMode::addGravityTools() {
    // Made without a handler at first, because the handler needs the finished button in order to
    // change its label.
    Button& type = addTool({gravityNames[int(gType::Faux)], "prop/roller-coaster"}, {});
    type.onClick = [&type, chosen = int(gType::Faux)]() mutable {
        // The lambda keeps its own count between clicks, hence `mutable`. With three names, index
        // 2 wraps round to 0.
        chosen = (chosen + 1) % int(gravityNames.size());
        type.label->setText(gravityNames[chosen]);
        for (cupgManager* source : world().findAll<cupgManager>()) source->gravityType = gType(chosen);
    };
    addSwitchTool({"Dorongan loop", "prop/rocket"}, false,
                  [](bool on) { race().carController().gravityBody.InitForce = on ? entryPush : Vec3(0); });

    // A single attractor is made here, disabled, and reused at each flip of the switch below.
    auto& attractor = node().add<cupgAttractor>();
    attractor.setEnabled(false);
    addSwitchTool({"Magnet di sini", "prop/magnet"}, false, [&attractor](bool on) {
        // Copies the car's position at the moment of the flip, so the magnet stays there while the
        // car drives on. It is set before enabling, so the attractor does not start at an old
        // point.
        attractor.point = race().carController().node().position();
        attractor.setEnabled(on);
    });
}

void Canvas_TestMode::addCarTools() {
    // Two of the switches below hold on to this car by reference, so it must live as long as they
    // do.
    CarController& car = race().carController();
    addSwitchTool({"Setelan HP", "prop/mobile-phone"}, tuning().inventory.b_mobile,
                  [](bool on) { race().useMobileOffsets(on); });
    addSwitchTool({"Tanpa model", "prop/ice"}, false, [&car](bool on) { car.b_UseSlidingSystem = on; });
    if (race().setup.online) addTool({"Mulai online", "prop/satellite-antenna"}, startOnlineRace);
    addSwitchTool({"Bodi kaku", "prop/straight-ruler"}, false, [&car](bool on) { car.onlineNoFakeRotation = on; });
    addSwitchTool({"Lawan melamun", "prop/zzz"}, false, flipOfDrivers(&CarAI::b_Impact));
    addSwitchTool({"Lawan tak mundur", "prop/robot"}, false, flipOfDrivers(&CarAI::CheckCarVelocity));
    // Checked once, while the tools are being built. The handler uses the instance again at each
    // flip, so it has to stay in place for as long as the switch does.
    if (championshipM::instance)
        addSwitchTool({"Jejak ban", "prop/paw-prints"}, championshipM::instance->b_GlobalSkidMark,
                      [](bool on) { championshipM::instance->b_GlobalSkidMark = on; });
}

}  // namespace rz::racing
