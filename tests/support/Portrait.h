#pragma once

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace rz {

/// A real photograph, 512 x 600, from the package python-matplotlib-data.
inline constexpr const char* portraitFile = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

inline Image portrait() {
    auto image = Image::decode(readFile(portraitFile).value_or(""));
    if (!image) fail("{} is missing; run tools/setup", portraitFile);
    return std::move(*image);
}

}  // namespace rz
