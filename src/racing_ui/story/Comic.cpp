/*
 * Shows a story as numbered sheets that slide in one after another. The constructor builds the
 * sheets and both corner buttons; PlayStory then hides the sheets, brings them in by turn and
 * swaps the skip button for the closing one. addIllustration draws a single picture and can be
 * used without a Comic.
 */
#include "racing_ui/story/Comic.h"

#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "engine/core/Time.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"

namespace rz::racing {
namespace {

constexpr Vec2 pageSize{610, 290};
constexpr float captionHeight = 70, sceneryScale = 0.5f;
// A slide therefore lasts 900 / 1800 = half a second.
constexpr float slideDistance = 900, slideSpeed = 5 * 360;  // five half screens a second
constexpr float staySeconds = 2;

}  // namespace

const std::vector<Story>& allStories() {
    static const auto stories = loadTable<std::vector<Story>>("racing/stories");
    return stories;
}

Widget& addIllustration(Widget& parent, Layout place, const Story::Picture& page, float scale) {
    Widget& window = parent.addGroup("illustration", place);
    window.clips = true;
    Widget& stage = window.addGroup("stage", centered({}, {}));
    stage.node().localScale = Vec3(scale);
    Widget& scenery = addScenery(stage, page.scenery, false);
    // Scaled like the scenery, so that the focus lands in the middle: a focus x of 400 is drawn
    // 200 to the right, and the offset of -200 cancels it.
    scenery.layout.offset = -page.focus * sceneryScale;
    scenery.node().localScale = Vec3(sceneryScale);
    // Added between scenery and actors, so that it colours the background but not the figures.
    stage.add<ColorBox>("light", centered({}, pageSize), page.light);
    for (const Actor& actor : page.actors) addActor(stage, actor);
    return window;
}

Comic::Comic(const Story& story, std::function<void()> onEnd) {
    for (int index = 0; index < std::ssize(story.pages); ++index) addPage(story.pages[index], index);
    const Layout corner = at(Anchor::TopRight, {-24, -20}, {220, 80});
    // Both buttons share the corner, and PlayStory shows one at a time.
    fast_ = addButton(*this, corner, {"Cepat", "ui/icon/next", palette::blue}, [this] { skip = true; });
    end_ = addButton(*this, corner, {"Tamat", "ui/icon/check"}, std::move(onEnd));
}

void Comic::addPage(const Story::Picture& page, int index) {
    // Two by two, left to right and then down. There is room for four: index 4 would land on the
    // place of index 2.
    const Vec2 place{index % 2 == 0 ? -312 : 312, index < 2 ? 96 : -204};
    // Marks the empty place until its sheet arrives; only the sheet goes into pages_.
    addPlate(*this, centered(place, pageSize), {.color = white.withAlpha(0.14f), .corner = 14});
    Plate& sheet = *pages_.emplace_back(addPlate(*this, centered(place, pageSize), {.corner = 14, .shadow = true}));
    addIllustration(sheet, band(Anchor::Top, -8, pageSize.y - captionHeight - 8, 8), page);
    addLabel(sheet, band(Anchor::Bottom, 4, captionHeight - 8, 16), page.text, inkText(23));
    Plate& number = addPlate(sheet, at(Anchor::TopLeft, {16, -16}, {40, 40}),
                             {.color = palette::orange, .corner = 100, .borderWidth = 3});
    addLabel(number, fill(), std::to_string(index + 1), outlinedText(24));
}

Routine Comic::PlayStory() {
    fast_->show();
    end_->hide();
    for (const auto& page : pages_) page->hide();
    for (const auto& page : pages_) {
        float& away = page->node().localPosition.x;
        // A sheet comes in from the side it lies on: one at -312 starts 900 further left.
        away = std::copysign(slideDistance, page->layout.offset.x);
        page->show();
        playSound("sound/page");
        while (away != 0) {
            co_await nextFrame();
            away = moveToward(away, 0, slideSpeed * deltaTime());
        }
        const double staysUntil = gameTime().now() + staySeconds;
        co_await until([&] { return skip || gameTime().now() >= staysUntil; });
        // Cleared for each sheet, so a press cuts short one stay, even if it came during the
        // slide.
        skip = false;
    }
    fast_->hide();
    popIn(*end_);
    sparkle(*end_);
}

}  // namespace rz::racing
