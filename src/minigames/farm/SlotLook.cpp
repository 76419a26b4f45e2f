/*
 * Keeps one slot's picture in step with its growth and plays the short effects on top. The
 * constructor builds the widgets and ends by displaying an empty slot. After that, display() sets
 * the lasting state from a Growth, while the play methods add only sounds, particles and movement
 * that end by themselves. shownPicture_ ties the calls together: it remembers the last picture, so
 * that repeated displays spring only when the picture changes.
 */
#include "minigames/farm/SlotLook.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "widgets/Sway.h"

namespace rz::farm {
namespace {

constexpr float effectSeconds = 2, smallestScale = 0.62f;
constexpr Vec2 feet{0, -22}, figureSize{124, 124};

// Effects start hidden and show up only through waitShowEffect(). The parent holds the view; the
// caller just keeps the reference.
ParticleView& addEffect(Widget& parent, std::string name, Vec2 place, ParticleStyle style) {
    ParticleView& effect = parent.add<ParticleView>(std::move(name), centered(place, {}), std::move(style));
    effect.hide();
    return effect;
}

// Plays an effect from its start, also when its last run is still showing, which is why it hides
// before it shows. Emission stops after one second and the view goes after two, so the last
// particles have a second to fade: a puff lives 0.7 at the longest.
void waitShowEffect(ParticleView& effect) {
    effect.hide();
    effect.show();
    effect.emitting = true;
    effect.after(effectSeconds / 2, [&effect] { effect.emitting = false; });
    effect.after(effectSeconds, [&effect] { effect.hide(); });
}

/// Within a phase the picture still changes with the time that is really over, so that a minute shows growth.
std::string pictureFor(const Growth& growth, float share) {
    // Ready comes first, whatever the share. A growing plot shows the same sprout for every kind,
    // but a growing animal goes on to the split below, where a share of 0.49 is still "young" and
    // 0.5 is "older".
    if (growth.currentPhase == Phase::Ready) return growth.kind->picture("ripe");
    if (growth.currentPhase == Phase::Growing && growth.kind->land() == Land::Plot) return "castle/farm/sprout";
    return growth.kind->picture(share < 0.5f ? "young" : "older");
}

}  // namespace

SlotLook::SlotLook(Land land) : land_(land) {
    const bool plot = land == Land::Plot;
    const Layout ground = centered({0, -16}, {126, 92});
    // The marker is the ground's size plus 8, so 134 by 100, and shows as a rim 4 wide on each
    // side of the bed.
    aim_ = sway(addPlate(*this, centered(ground.offset, ground.size + 8.f), {.color = rgb(0xfff27a), .corner = 30}),
                {.pulse = 0.03f, .period = 0.7f});
    aim_->hide();
    addPicture(*this, ground, plot ? "castle/farm/soil" : "castle/farm/straw");
    care_ = addPicture(*this, ground, plot ? "castle/farm/soil-wet" : "castle/farm/fodder");
    glow_ = sway(addPicture(*this, centered({0, 22}, {140, 140}), "fx/rays", rgb(0xfff3a0)), {.spin = -24});

    // The figure stands on `root_`, so that it grows and rocks from its feet.
    root_ = addGroup("root", centered(feet, {}));
    // Each nested widget has its own movement: root_ takes the growth scale and the spring, the
    // stem sways, and the figure only holds the picture. On a single widget they could overwrite
    // one another.
    Widget& stem =
        sway(root_->addGroup("stem", centered({}, {})),
             plot ? SwayStyle{.rock = 3} : SwayStyle{.drift = 7, .rock = 2, .pulse = 0.025f, .period = 1.7f});
    // The centre lies 124 / 2 - 14 = 48 above the feet, so the picture's lower edge hangs 14 below
    // them. The picture stays empty until display() picks one.
    figure_ = addPicture(stem, centered({0, figureSize.y / 2 - 14}, figureSize), {});
    tool_ =
        addPicture(*this, centered({44, 74}, {76, 76}), plot ? "castle/farm/tools/Bucket" : "castle/farm/tools/Grass");
    tool_->hide();

    TransisiEvolusi = addEffect(*this, "TransisiEvolusi", feet,
                                {.picture = "fx/puff",
                                 .colors = {white, palette::cream, rgb(0xffe9a8)},
                                 .burst = 10,
                                 .lifetime = {0.4f, 0.7f},
                                 .size = {30, 54},
                                 .growth = 1.4f,
                                 .speed = {90, 200},
                                 .spread = 100,
                                 .drag = 3});
    buffFairy = addEffect(*this, "buffFairy", {},
                          {.picture = "fx/star",
                           .colors = {palette::gold, white, palette::pink},
                           .rate = 14,
                           .burst = 5,
                           .size = {14, 28},
                           .growth = 0.3f,
                           .speed = {40, 100},
                           .spread = 20,
                           .area = {100, 50, 0},
                           .spin = 160});
    sprinkle_ = addEffect(*this, "sprinkle", {12, 72},
                          {.picture = plot ? "prop/droplet" : "prop/herb",
                           .rate = 26,
                           .lifetime = {0.4f, 0.55f},
                           .size = {12, 22},
                           .speed = {40, 120},
                           .direction = -axis::up,
                           .spread = 70,
                           .gravity = {0, -520, 0}});
    // Begins as an empty slot, with the figure, the care layer and the glow hidden.
    display(nullptr);
}

// Can be called again and again: visibility and size follow each call, but the spring waits for a
// new picture.
void SlotLook::display(const Growth* growth) {
    root_->show(growth);
    care_->show(growth && growth->tended);
    glow_->show(growth && growth->CanFarm);
    // Forgetting the picture lets the next planting spring, even if it begins with the one shown
    // last.
    if (!growth) return shownPicture_.clear();

    // Something ready counts as fully grown, without asking the clock.
    const float share = growth->CanFarm ? 1 : growth->grownShare(wallClock().now());
    // Size runs from 0.62 to 1 with the share: halfway through it is 0.81.
    root_->node().localScale = Vec3(glm::mix(smallestScale, 1.f, share));
    const std::string picture = pictureFor(*growth, share);
    if (picture == shownPicture_) return;
    figure_->picture = shownPicture_ = picture;
    spring();
}

// Pops the figure from 0.55 of its size past 1 and back to it. It moves the swell and not the
// local scale, which belongs to the growth in display().
void SlotLook::spring() {
    run(tween({0.7f, Ease::OutElastic}, [this](float t) { root_->swell = glm::mix(0.55f, 1.f, t); }));
}

void SlotLook::playPlanting(const Produce& kind) {
    playSound(land_ == Land::Plot ? "sound/dig" : "sound/drop");
    playSound(kind.youngSound);
    waitShowEffect(*TransisiEvolusi);
}

// Everything here starts together: the two effects, the spring and the tool's tip run side by
// side, and none waits for another.
void SlotLook::playTending() {
    playSound(land_ == Land::Plot ? "sound/splash" : "sound/eat");
    waitShowEffect(*buffFairy);
    waitShowEffect(*sprinkle_);
    spring();
    run(tip());
}

// Lasts one second, as long as waitShowEffect() lets the sprinkle emit, so the tool is gone when
// the drops stop coming.
Routine SlotLook::tip() {
    tool_->show();
    co_await tween({effectSeconds / 2, Ease::Linear}, [this](float t) {
        // The tool tips to 70 degrees in the first quarter and stays there, while the sine shakes
        // it by up to 6 degrees, four times over the whole second.
        tool_->node().localRotation = turnAbout(axis::forward, 70 * clamp01(t * 4) + 6 * std::sin(t * 8 * pi));
        // Opaque until five sixths of the time, then fading: 0.6 at t = 0.9 and 0 at the end, so
        // that hiding it makes no jump.
        tool_->opacity = clamp01((1 - t) * 6);
    });
    tool_->hide();
}

void SlotLook::playFairy() {
    waitShowEffect(*buffFairy);
    spring();
}

void SlotLook::playRipening(const Produce& kind) {
    // A whole field may ripen in one frame.
    if (!audio().isPlaying(kind.ripeSound)) playSound(kind.ripeSound);
    // Outside the sound's condition, so each ripening slot gets its puff even when another has
    // already made the sound.
    waitShowEffect(*TransisiEvolusi);
}

void SlotLook::playHarvest() {
    playSound("sound/harvest");
    waitShowEffect(*TransisiEvolusi);
}

// Changes nothing about the growth or the picture; it only answers the tap.
void SlotLook::playNudge(const Produce& kind) {
    playSound(kind.youngSound, 0.7f, 1.2f);
    spring();
}

}  // namespace rz::farm
