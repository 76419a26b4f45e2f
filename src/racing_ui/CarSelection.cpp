/*
 * Keeps each slot's choice as a place among the choosable cars, which is not the same as an index
 * into `carList`. Every change passes through choose, which wraps the number, and LoadNewCar,
 * which shows the car, stores it and then signals. Slot 0 also sets the store's selected car, as
 * an index into `carList`. The list is worked out anew on each call, so a place can come to mean
 * another car when `carList` changes.
 */
#include "racing_ui/CarSelection.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "racing/garage/CarFigure.h"
#include "racing/garage/WornHelmet.h"
#include "racing/store/Markers.h"
#include "racing/store/SavedScripts.h"
#include "shell/content/Assetbundle.h"

namespace rz::racing {
namespace {

int choosableCount() { return int(choosableCars().size()); }

std::string lastSelectionKey(int player) { return fmt::format("Player_{}_CarLastSelection", player); }

/// The stored model's place among the choosable cars; the first when it is none of them.
int lastChoiceOf(int player) {
    const int model = prefs().getInt(lastSelectionKey(player));
    const std::vector<int> cars = choosableCars();
    const auto found = std::ranges::find_if(
        cars, [model](int index) { return markerNumber(SavedScripts::carList[index]) == std::optional(model); });
    return found == cars.end() ? 0 : int(found - cars.begin());
}

void storeChoice(int player, const CarInfo& car) {
    // value() throws for a car whose name has no marker number, so each choosable car needs one.
    prefs().setInt(lastSelectionKey(player), markerNumber(car.name).value());
    prefs().setText(fmt::format("Player_{}_Car", player), car.name);
    // The driving figures have one set of keys without a player number, so only the first player
    // writes them.
    if (player != 0) return;
    prefs().setFloat("CarMaxSpeed", car.MaxSpeed);
    prefs().setFloat("CarAcc", car.carAcc);
    prefs().setFloat("CarRotationSpeed", car.CarRotationSpeed);
}

}  // namespace

std::vector<int> choosableCars() {
    std::vector<int> cars;
    for (int index = 0; index < std::ssize(SavedScripts::carList); ++index)
        if (findCar(SavedScripts::carList[index])) cars.push_back(index);
    return cars;
}

int choosablePlaceOf(int carListIndex) {
    const std::vector<int> cars = choosableCars();
    const auto found = std::ranges::find(cars, carListIndex);
    return found == cars.end() ? 0 : int(found - cars.begin());
}

void CarSelection::NextCar(int carnum) { choose(0, carnum); }

void CarSelection::lastCar(int playerNumber) {
    // The count is added so that the number is not negative before choose takes the remainder:
    // with 5 cars, place 0 gives 4, and place 3 gives 7, which wraps to 2.
    choose(playerNumber, ListOfCars.at(playerNumber).currentCarSelection - 1 + choosableCount());
}

void CarSelection::choose(int playerNumber, int choosable) {
    // At least 1, since a remainder by 0 is undefined. Without cars the place becomes 0, which
    // LoadNewCar finds to be past the end.
    ListOfCars.at(playerNumber).currentCarSelection = choosable % std::max(choosableCount(), 1);
    LoadNewCar(playerNumber);
}

void CarSelection::LoadNewCar(int playerNumber) {
    const auto& [pivot, place] = ListOfCars.at(playerNumber);
    const std::vector<int> cars = choosableCars();
    if (place >= std::ssize(cars)) {
        // Nothing is chosen then, so that no entry that cannot be shown is raced or given the race's experience.
        if (playerNumber == 0) SavedScripts::selectCarIndex = -1;
        if (pivot) pivot->destroyChildren();
        return log::warning("Player {} has no car that can be shown", playerNumber + 1);
    }
    // Not null, as choosableCars lists only entries that findCar knows.
    const CarInfo& car = *findCar(SavedScripts::carList[cars[place]]);
    if (playerNumber == 0) SavedScripts::selectCarIndex = cars[place];
    if (pivot) {
        pivot->destroyChildren();
        // Made at once, so that no earlier choice can arrive after a later one.
        Node& made =
            _Assetbundle::Instance->Instantiate(car.name, {}, turnAbout(axis::up, 0), *pivot, GameType::Vrumbo);
        // Only the first player's car wears the helmet.
        if (playerNumber == 0) made.get<CarFigure>().wearHelmet(wornHelmet());
    }
    // Stored before the signal, so that whoever listens already finds the new choice in the prefs.
    storeChoice(playerNumber, car);
    carShown(playerNumber, car);
}

void CarSelection::initCarSelection() {
    const int humans = prefs().getInt("HowManyPlayers") == 2 ? 2 : 1;
    // Random slots are stored as well, so the race finds a car for each of them.
    for (int slot = 0; slot < std::ssize(ListOfCars); ++slot)
        choose(slot, slot < humans ? lastChoiceOf(slot) : rng().below(std::max(choosableCount(), 1)));
}

void CarSelection::initCarSelectionFromTrackSelection() {
    // A pivot that already shows a car is left alone, and a slot without a pivot is skipped.
    for (int slot = 0; slot < std::ssize(ListOfCars); ++slot)
        if (const auto& pivot = ListOfCars[slot].pivotToSpawnCar; pivot && pivot->children().empty())
            choose(slot, lastChoiceOf(slot));
}

}  // namespace rz::racing
