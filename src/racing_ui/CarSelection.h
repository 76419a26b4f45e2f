#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "racing/garage/Catalog.h"

namespace rz::racing {

/// The owned cars that can be chosen, by their place in the store's `carList`. A save may name a car that this
/// catalogue lacks and a newer one may know: it stays in the save, but is never shown, chosen or raced.
std::vector<int> choosableCars();
/// The place among `choosableCars` of the store's entry `carListIndex`; the first for one that cannot be chosen.
int choosablePlaceOf(int carListIndex);

/// Shows each player's choice among the owned cars on a pivot, and stores it for the race. The hub has one slot, and
/// the kit's menus up to four.
class CarSelection : public Component {
public:
    static inline Ref<CarSelection> instance;

    struct _ListOfCars {
        Ref<Node> pivotToSpawnCar;
        int currentCarSelection = 0;  ///< a place among `choosableCars`
    };

    explicit CarSelection(std::vector<_ListOfCars> slots) : ListOfCars(std::move(slots)) {}

    std::vector<_ListOfCars> ListOfCars;
    /// With the slot's number, each time a car has been put on show.
    Signal<int, const CarInfo&> carShown;

    /// Makes the choosable car of that number the player's.
    void NextCar(int carnum);
    /// The same for any slot. Past the last car comes the first.
    void choose(int playerNumber, int choosable);
    /// Goes back one car, from the first to the last.
    void lastCar(int playerNumber);
    /// Shows the slot's car in place of the one before, and stores it as the choice. Without a car that can be chosen,
    /// the pivot is left empty and the store holds no chosen car.
    void LoadNewCar(int playerNumber);

    /// Gives the human players their last choice, and every other slot a random car.
    void initCarSelection();
    /// Fills the empty pivots with their last choice.
    void initCarSelectionFromTrackSelection();

private:
    void awake() override { instance = this; }
};

}  // namespace rz::racing
