/*
 * Holds the fixed table of eras and reads their progress through it. Each era names its store
 * members by pointers to members, so the same code serves all three and the store keeps the
 * values.
 */
#include "racing/garage/Era.h"

#include "widgets/Theme.h"

namespace rz::racing {

// A mark of 1 gives 3 stars, 3 gives 1, and 0 gives none.
int Era::stars(int track) const { return starsForPlace((store().*starMarks)[track]); }

// Compares addresses, so a copy of the last era does not count as last; pass eras by reference.
bool Era::last() const { return this == &eras().back(); }

int Era::allStars() const {
    int sum = 0;
    for (int track = 0; track < tracks; ++track) sum += stars(track);
    return sum;
}

const std::array<Era, 3>& eras() {
    using Store = SavedScripts;
    static const std::array<Era, 3> all{{
        {"Dino", "Zaman Dinosaurus", std::string(eraLooks[0]), "prop/sauropod", palette::green, &Store::dinoIsUnlock,
         &Store::isDinoComplete, &Store::unlockTrackDinoEra, &Store::bintangDinoEra},
        {"Now", "Zaman Sekarang", std::string(eraLooks[1]), "prop/ferris-wheel", palette::orange,
         &Store::presentIsUnlock, &Store::isPresentComplete, &Store::unlockTrackNowEra, &Store::bintangNowEra},
        {"Future", "Masa Depan", std::string(eraLooks[2]), "prop/rocket", palette::purple, &Store::futureIsUnlock,
         &Store::isFutureComplete, &Store::unlockTrackFutureEra, &Store::bintangFutureEra},
    }};
    return all;
}

const Era* findEra(std::string_view key) {
    const auto found = std::ranges::find(eras(), key, &Era::key);
    return found == eras().end() ? nullptr : &*found;
}

}  // namespace rz::racing
