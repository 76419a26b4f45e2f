/*
 * Builds one full-screen slide for each entry of the story table and shows one at a time. The
 * constructor adds the slides, then the skip and next buttons; turnTo() keeps the current index
 * and the visible slide in step. Past the last slide the next button calls the owner's onEnd.
 */
#include "castle/flow/StorySlides.h"

#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

struct Cutout {
    std::string picture;
    Vec2 at;  ///< from the middle of the screen
    float size = 0, bob = 3;
    RZ_FIELDS(picture, at, size, bob)
};

struct SlidePlan {
    std::string backdrop, text, sound;
    std::vector<Cutout> cutouts;
    RZ_FIELDS(backdrop, text, sound, cutouts)
};

class Slide : public Widget {
public:
    explicit Slide(const SlidePlan& plan) : sound_(plan.sound) {
        addBackdrop(*this, plan.backdrop);
        addTwinkle(*this, centered({0, 120}, {1100, 400}));
        for (const Cutout& cutout : plan.cutouts)
            cutouts_.emplace_back(sway(addPicture(*this, centered(cutout.at, Vec2(cutout.size)), cutout.picture),
                                       {.bob = cutout.bob, .rock = 1.5f}));
        Plate& paper = addPlate(*this, at(Anchor::Bottom, {-120, 22}, {960, 140}), panelPlate());
        addLabel(paper, fill({40, 18}, {0, 3}), plan.text, inkText(32));
    }

private:
    void start() override { playSound(sound_); }
    void onEnable() override {
        float delay = 0;
        // The delay grows before it is passed on: 0.15 seconds for the first cutout, 0.3 for the
        // second, 0.45 for the third.
        for (const Ref<Widget>& cutout : cutouts_) popIn(*cutout, delay += 0.15f);
    }

    std::string sound_;
    std::vector<Ref<Widget>> cutouts_;
};

}  // namespace

StorySlides::StorySlides(std::function<void()> onSkip, std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
    for (const SlidePlan& plan : loadTable<std::vector<SlidePlan>>("castle/first-run/story"))
        listStory.emplace_back(add<Slide>("Slide", fill(), plan));
    addButton(*this, at(Anchor::TopRight, {-24, -24}, {200, 76}), {"Lewati", {}, theme().secondary}, std::move(onSkip));
    addButton(*this, at(Anchor::Bottom, {500, 44}, {236, 94}), {"Lanjut", "ui/icon/next"}, [this] {
        // With three slides, index 2 is the last: 3 is not below 3, so the story ends. An empty
        // table ends it at the first press.
        current_ + 1 < std::ssize(listStory) ? turnTo(current_ + 1) : onEnd_();
    }).sound = "sound/page";
    turnTo(0);
}

void StorySlides::turnTo(int slide) {
    current_ = slide;
    for (int i = 0; i < std::ssize(listStory); ++i) listStory[i]->show(i == slide);
}

}  // namespace rz::castle
