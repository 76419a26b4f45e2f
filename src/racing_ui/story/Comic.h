#pragma once

#include "racing_ui/Scenery.h"
#include "widgets/Button.h"

namespace rz::racing {

/// A story of content/racing/stories.json.
struct Story {
    struct Picture {
        std::string scenery;
        Vec2 focus;                 ///< the point of the scenery that lies in the middle
        Color light = transparent;  ///< laid over the scenery, as for night or rain
        std::vector<Actor> actors;
        std::string text;
        RZ_FIELDS(scenery, focus, light, actors, text)
    };

    std::string title;
    std::string needs;  ///< the key of the era that must be open first, if any
    int cover = 0;      ///< the page that stands for it in the gallery
    std::vector<Picture> pages;
    RZ_FIELDS(title, needs, cover, pages)
};

const std::vector<Story>& allStories();

/// A page's illustration, cropped to `place` and shown `scale` times as large as in the comic.
Widget& addIllustration(Widget& parent, Layout place, const Story::Picture& page, float scale = 1);

/// Tells a story each time it is shown: its pages slide into place one after another, and stay.
class Comic : public Widget {
public:
    Comic(const Story& story, std::function<void()> onEnd);

private:
    void onEnable() override { run(PlayStory()); }
    Routine PlayStory();
    void addPage(const Story::Picture& page, int index);

    std::vector<Ref<Plate>> pages_;
    Ref<Button> fast_, end_;
    bool skip = false;
};

}  // namespace rz::racing
