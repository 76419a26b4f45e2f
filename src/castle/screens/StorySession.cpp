/*
 * Tells one story page by page, each page holding the screen for an equal share of the time. A
 * page is built anew from its data: the old scene is destroyed, then come the set, the cast seen
 * through a camera of its own, the caption and the sounds. tell() sets the pace and stages the
 * pages from the second on, so the first has to be in place before it runs.
 */
#include "castle/screens/StorySession.h"

#include <map>

#include "castle/cast/Cast.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

constexpr Vec2 setSize{1600, 960};
constexpr float usualFigureSize = 200;

void direct(Figure& figure, const Story::Actor& actor) {
    // The princesses and the knight number their activities as the pets do.
    static const std::map<std::string, PetActivity> activities{
        {"idle", PetActivity::Idle}, {"walk", PetActivity::Walk},   {"eat", PetActivity::Eat},
        {"sad", PetActivity::Sad},   {"cheer", PetActivity::Cheer}, {"sleep", PetActivity::Sleep},
        {"wave", PetActivity::Wave}, {"bath", PetActivity::Bath}};

    figure.face(actor.faces);
    // These two play the animation named in the story directly. For the rest of the cast the name
    // has to be in the table above, or at() throws.
    if (actor.who == "sorcerer" || actor.who == "fairy") return figure.animator().play(actor.does);
    const PetActivity activity = activities.at(actor.does);
    if (actor.who == "knight")
        figure.set(KnightActivity(activity));
    else if (actor.who == "mawar" || actor.who == "melati")
        figure.set(PrincessActivity(activity));
    else
        figure.set(activity);
}

}  // namespace

StorySession::StorySession(Story story) : story_(std::move(story)), picture_(addGroup("picture")) {
    addRibbon(*this, at(Anchor::Top, {0, -20}, {620, 80}), story_.title);
    PlateStyle paper = panelPlate();
    paper.borderWidth = 6;
    Plate& strip = addPlate(*this, at(Anchor::Bottom, {0, 14}, {1180, 132}), paper);
    caption_ = addLabel(strip, fill({44, 16}, {0, 4}), "", inkText(36));
    // Has no action of its own; the owner sets onClick.
    button = addButton(*this, at(Anchor::TopRight, {-24, -20}, {230, 84}), {"next", "ui/icon/next"}, {});
}

Routine StorySession::tell() {
    // Page 0 is already in view. With 3 pages it waits, stages 1, waits, stages 2, and waits once
    // more, so the last page gets its full share before the sparkle.
    for (std::size_t next = 1; next <= story_.pages.size(); ++next) {
        co_await seconds(pageSeconds());
        if (next < story_.pages.size()) stage(story_.pages[next]);
    }
    sparkle(*caption_);
}

void StorySession::stage(const Story::Page& page) {
    picture_->node().destroyChildren();
    addBackdrop(*picture_, page.set).tint = page.light;
    auto& view = picture_->add<CameraView>("cast", centered({}, setSize));
    view.aim({0, 0, -1000}, {});
    // Half of 960 is 480, which makes one unit of the scene one canvas unit. Figures and flat
    // pictures can then use the same places.
    view.camera().orthoSize = setSize.y / 2;
    view.camera().farPlane = 3000;

    for (const Story::Actor& actor : page.actors) {
        Node& node = actor.who.empty() ? sway(addPicture(*picture_, centered({}, Vec2(actor.size)), actor.picture),
                                              {.rock = 4, .pulse = 0.04f})
                                             .node()
                                       : addFigure(view, actor);
        // Whoever stands lower on the page stands nearer.
        const float depth = actor.who.empty() ? 0 : 2 * actor.at.y;
        // The camera looks from z = -1000, so an actor at y = -300 gets depth -600 and stands in
        // front of one at y = 0.
        node.localPosition = {actor.at, depth};
        // Arrives at 85 percent of the page's time, and keeps its starting depth even if the
        // height changes.
        if (actor.to) view.run(moveTo(node, {*actor.to, depth}, {pageSeconds() * 0.85f}));
    }
    caption_->setText(page.text);
    popIn(*caption_);
    playSound("sound/page");
    playSound(page.sound);
}

Node& StorySession::addFigure(CameraView& view, const Story::Actor& actor) {
    constexpr float seenFromAbove = -8;
    Node& place = view.stage().addChild(actor.who);
    // This outer node carries the size, the tilt and any movement across the page, while direct()
    // turns the figure inside it.
    place.localScale = Vec3(actor.size > 0 ? actor.size : usualFigureSize);
    place.localRotation = turnAbout(axis::right, seenFromAbove);
    direct(place.make<Figure>("Figure", Character{"castle/cast/" + actor.who}), actor);
    return place;
}

}  // namespace rz::castle
