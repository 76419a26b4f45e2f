#pragma once

#include <optional>
#include <string>

#include "engine/render/Picture.h"
#include "engine/routine/Task.h"

namespace rz::photo {

/// The photo campaign, which both worlds share.
struct EventBanner {
    std::string link;
    PictureRef picture;  ///< none while no event is on, or when it could not be had
};

/// Empty when the backend does not say. Failures are only logged.
Task<std::optional<EventBanner>> fetchEventBanner();

}  // namespace rz::photo
