#pragma once

#include <memory>
#include <optional>

#include "device/face/Face.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace rz {

/// Finds the largest face in a picture. Loading takes a second and finding many milliseconds, so both belong in the
/// background, on one thread at a time.
class FaceFinder {
public:
    /// Null when `model` is not a 68-point shape predictor that can be read.
    static std::shared_ptr<FaceFinder> load(const Path& model);
    ~FaceFinder();

    /// `roll` is how the head leaned when last seen; it is looked for like that first.
    std::optional<Face> find(const Image& image, float roll = 0);

private:
    struct Models;
    FaceFinder();

    std::unique_ptr<Models> models_;
};

}  // namespace rz
