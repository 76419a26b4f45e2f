#pragma once

#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace rz {

/// Where the game keeps things.
class Folders : public Service<Folders> {
public:
    /// With a `profile`, everything that is written lies inside it; with an empty one, in the user's own folders.
    explicit Folders(const Path& profile);

    /// What the bake made, found beside the running program.
    static Path baked();

    Path data;      ///< save files and settings
    Path cache;     ///< downloads and whatever else can be made again
    Path pictures;  ///< the gallery
};

inline Folders& folders() { return Folders::current(); }

}  // namespace rz
