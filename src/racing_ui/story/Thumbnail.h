/*
 * Builds the gallery button of a story, a paper card with the cover page's illustration above the
 * title.
 */
#pragma once

#include "racing_ui/story/Comic.h"
#include "widgets/Basics.h"

namespace rz::racing {

inline constexpr Vec2 thumbnailSize{284, 246};

/// A story's cover as a button, named after the story.
inline Button& addThumbnail(Widget& parent, const Story& story, std::function<void()> onClick) {
    Button& button = parent.add<Button>(story.title, centered({}, thumbnailSize), std::move(onClick));
    button.plate = addPlate(button, fill(), {.color = theme().paper, .corner = 18, .lip = 7, .shadow = true});
    // at() throws if cover is not the index of a page, so a story needs at least one page.
    addIllustration(*button.plate, band(Anchor::Top, -10, 160, 10), story.pages.at(story.cover), 0.76f);
    addLabel(*button.plate, band(Anchor::Bottom, 12, 60, 12), story.title, inkText(26));
    return button;
}

}  // namespace rz::racing
