#pragma once

#include "shell/backend/Commands.h"

// The racing world's uploads that have no screen. Each goes out at once.

namespace rz::racing::PostToDatabase {

/// `namaMarker` is the owned markers' ids, joined by ",".
inline void PostMarker(const std::string& namaMarker) { backend::racingMarkers(namaMarker).send(); }
inline void PostLevel(int carId, int carLevel) { backend::carLevel(carId, carLevel).send(); }
/// A badge that was claimed here, and that the backend does not know of.
inline void PostAllBadge(int badgeId) { backend::racingBadge(badgeId).send(); }
inline Future<backend::Reply> PostSaveData(std::string data) {
    return backend::racingSaveUpload(std::move(data)).send();
}

}  // namespace rz::racing::PostToDatabase
