#pragma once

#include <vector>

namespace rz {

/// A list that a save file holds as a bare array. A `std::vector` is written there as a list object.
template <class T>
struct RecordArray : std::vector<T> {
    using std::vector<T>::vector;
};

}  // namespace rz
