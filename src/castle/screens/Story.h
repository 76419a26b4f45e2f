#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace rz::castle {

/// A story of content/castle/screens/stories.json. Places are canvas units from the middle of the screen.
struct Story {
    /// One of the cast (`who`), standing on its place; or a `picture`, centred on it.
    struct Actor {
        std::string who, does = "idle", picture;
        Vec2 at;
        std::optional<Vec2> to;  ///< where it has got to when the page is nearly over
        float size = 0;          ///< of a picture; for a figure, canvas units to one of its own (default 200)
        float faces = 0;
        RZ_FIELDS(who, does, picture, at, to, size, faces)
    };
    struct Page {
        std::string text, set, sound;
        Color light = white;  ///< tints the set
        std::vector<Actor> actors;
        RZ_FIELDS(text, set, sound, light, actors)
    };

    std::string title, cover;
    float seconds = 14.5f;  ///< shared evenly by the pages
    std::vector<Page> pages;
    RZ_FIELDS(title, cover, seconds, pages)
};

}  // namespace rz::castle
