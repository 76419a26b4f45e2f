#include "racing/race/Grid.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "racing/car/CarController.h"
#include "racing/championship/championshipM.h"
#include "racing/driver/CarAI.h"
#include "racing/show/CarEffects.h"
#include "racing/show/CarLook.h"
#include "racing/show/CarSounds.h"
#include "racing/show/VKT_Skid.h"
#include "racing/show/impact.h"
#include "racing/store/SavedScripts.h"
#include "racing/track/Track.h"

namespace rz::racing {
namespace {

constexpr float speedPerLevel = 0.05f, steeringPerLevel = 0.02f;

/// The car choice leaves its stats in the stored settings, which may have been changed to anything since.
float storedStat(const char* key, float fallback) {
    const float stored = prefs().getFloat(key, fallback);
    return std::isfinite(stored) && stored > 0 ? stored : fallback;
}

bool leavesSkidMarks() { return !championshipM::instance || championshipM::instance->b_GlobalSkidMark; }

/// The model that the car page stored, at the level of the player's own entry for that model: the chosen entry may
/// name a car that the catalogue lacks, and its level is not lent to another model.
CarInfo playersCar() {
    const int chosen = prefs().getInt("Player_0_CarLastSelection");
    CarInfo car = allCars()[chosen >= 0 && chosen < std::ssize(allCars()) ? chosen : 0];
    const auto owned = std::ranges::find(SavedScripts::statCar, car.name, &StatusCar::carName);
    if (const StatusCar* status = owned == SavedScripts::statCar.end() ? nullptr : &*owned) {
        const auto level = float(status->level);
        car.MaxSpeed = storedStat("CarMaxSpeed", car.MaxSpeed) * (1 + level * speedPerLevel);
        car.carAcc = storedStat("CarAcc", car.carAcc) * (1 + level * speedPerLevel);
        car.CarRotationSpeed = storedStat("CarRotationSpeed", car.CarRotationSpeed) * (1 + level * steeringPerLevel);
    }
    return car;
}

/// The rivals are drawn from all the other models, of every era: the track's table keeps them within reach.
std::vector<CarInfo> drawModels(const RaceSetup& setup) {
    const CarInfo player = playersCar();
    std::vector<CarInfo> models = allCars();
    std::erase_if(models, [&](const CarInfo& car) {
        return car.name == player.name || (setup.secondCar && car.name == setup.secondCar->name);
    });
    rng().shuffle(models);
    if (setup.secondCar) models.insert(models.begin(), *setup.secondCar);
    models.insert(models.begin(), player);
    return models;
}

}  // namespace

std::vector<Ref<CarController>> buildGrid(const Track& track, const RaceSetup& setup) {
    const std::vector<CarInfo> models = drawModels(setup);
    const bool final = setup.stage >= std::ssize(allTracks()) && !track.data().finalDifficulties.empty();
    const DifficultyTable& rivals = final ? track.data().finalDifficulties : track.data().difficulties;
    const int difficulty = setup.difficulty.value_or(prefs().getInt("DifficultyChoise"));
    log::debug("race on {}: {} player(s), difficulty {}, car {}", setup.track.key, setup.humans, difficulty,
               models[0].name);
    std::vector<Ref<CarController>> cars;
    for (int slot = 0; slot < Game_Manager::howManyCarsInRace; ++slot) {
        world().scene().spawn(models[slot].name, [&](Node& node) {
            // The player starts at the back, with every rival in sight and there to be caught.
            const TrackPose& place = track.data().grid[Game_Manager::howManyCarsInRace - 1 - slot];
            node.localPosition = place.toWorld({0, Suspension::rideHeight(), 0});
            node.localRotation = place.rotation;
            auto& car = node.add<CarController>(models[slot], slot + 1, slot >= setup.humans, track);
            car.online = setup.online;
            car.b_IsMine = !setup.online;
            if (car.isRival) car.carAI.skill = rivalSkill(rivals, car.playerNumber, difficulty);
            node.add<CarLook>(car, models[slot]);
            node.add<CarSounds>(car, models[slot]);
            node.add<CarEffects>(car);
            node.add<impact>(car);
            if (!car.isRival && leavesSkidMarks()) node.add<VKT_Skid>(car);
            cars.emplace_back(car);
        });
    }
    return cars;
}

}  // namespace rz::racing
