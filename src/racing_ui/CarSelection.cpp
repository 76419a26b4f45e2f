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

int ownedCount() { return int(SavedScripts::carList.size()); }

std::string lastSelectionKey(int player) { return fmt::format("Player_{}_CarLastSelection", player); }

/// The stored model's position among the owned cars; the first when it is none of them.
int lastChoiceOf(int player) {
    const int model = prefs().getInt(lastSelectionKey(player));
    const auto found = std::ranges::find(SavedScripts::carList, std::optional(model), markerNumber);
    return found == SavedScripts::carList.end() ? 0 : int(found - SavedScripts::carList.begin());
}

void storeChoice(int player, const CarInfo& car) {
    prefs().setInt(lastSelectionKey(player), markerNumber(car.name).value());
    prefs().setText(fmt::format("Player_{}_Car", player), car.name);
    if (player != 0) return;
    prefs().setFloat("CarMaxSpeed", car.MaxSpeed);
    prefs().setFloat("CarAcc", car.carAcc);
    prefs().setFloat("CarRotationSpeed", car.CarRotationSpeed);
}

}  // namespace

void CarSelection::NextCar(int carnum) { choose(0, carnum); }

void CarSelection::lastCar(int playerNumber) {
    choose(playerNumber, ListOfCars.at(playerNumber).currentCarSelection - 1 + ownedCount());
}

void CarSelection::choose(int playerNumber, int owned) {
    ListOfCars.at(playerNumber).currentCarSelection = owned % std::max(ownedCount(), 1);
    LoadNewCar(playerNumber);
}

void CarSelection::LoadNewCar(int playerNumber) {
    const auto& [pivot, owned] = ListOfCars.at(playerNumber);
    if (owned >= ownedCount()) return;
    if (playerNumber == 0) SavedScripts::selectCarIndex = owned;
    if (pivot) pivot->destroyChildren();

    const CarInfo* car = findCar(SavedScripts::carList[owned]);
    if (!car) return log::warning("Player {} has no model for car {}", playerNumber + 1, owned);
    // Made at once, so that no earlier choice can arrive after a later one.
    if (pivot) {
        Node& made =
            _Assetbundle::Instance->Instantiate(car->name, {}, turnAbout(axis::up, 0), *pivot, GameType::Vrumbo);
        if (playerNumber == 0) made.get<CarFigure>().wearHelmet(wornHelmet());
    }
    storeChoice(playerNumber, *car);
    carShown(playerNumber, *car);
}

void CarSelection::initCarSelection() {
    const int humans = prefs().getInt("HowManyPlayers") == 2 ? 2 : 1;
    for (int slot = 0; slot < std::ssize(ListOfCars); ++slot)
        choose(slot, slot < humans ? lastChoiceOf(slot) : rng().below(std::max(ownedCount(), 1)));
}

void CarSelection::initCarSelectionFromTrackSelection() {
    for (int slot = 0; slot < std::ssize(ListOfCars); ++slot)
        if (const auto& pivot = ListOfCars[slot].pivotToSpawnCar; pivot && pivot->children().empty())
            choose(slot, lastChoiceOf(slot));
}

}  // namespace rz::racing
