/*
 * Shows one page of widgets in two looks and swaps them behind a transition. SamplerPage builds
 * its stage, form and reward popup from a SamplerLook, and keeps a Ref to the parts that change
 * later. Dropping the treat on the star raises the joy bar and the score, while the ready box
 * unlocks the button that opens the popup. A page does not swap itself: it calls the function it
 * was given, and Sampler decides which page is visible.
 */
#include "app/SamplerScene.h"

#include "castle/cast/Cast.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CameraView.h"
#include "racing/garage/CarFigure.h"
#include "shell/audio/SceneMusic.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/DragItem.h"
#include "widgets/Popup.h"
#include "widgets/ScrollView.h"
#include "widgets/Slider.h"
#include "widgets/Sway.h"
#include "widgets/TextField.h"
#include "widgets/Toggle.h"
#include "widgets/Transition.h"

namespace rz {
namespace {

// Holds everything that differs between the two worlds. The theme is kept by reference, so it must
// outlive the look, and treats needs at least one entry because the first is the picture the treat
// starts with.
struct SamplerLook {
    const Theme& theme;
    const char *backdrop, *title, *otherWorld, *otherIcon;
    std::vector<const char*> treats;
    void (*addStar)(CameraView& view);
};

void addPet(CameraView& view) {
    constexpr int unicorn = 5;
    view.aim({0, 1.3f, -4.4f}, {0, 0.85f, 0});
    view.stage().make<castle::Figure>("Child", castle::Character::pet(unicorn, 0)).node().localPosition.x = -0.6f;
    auto& adult = view.stage().make<castle::Figure>("Adult", castle::Character::pet(unicorn, 1));
    adult.node().localPosition = {0.65f, 0, 0.3f};
    adult.set(castle::PetActivity::Walk);
    // The adult stands at x 0.65 and the child at -0.6, so -1 turns the adult toward the child.
    adult.face(-1);
}

void addCar(CameraView& view) {
    view.aim({0, 0.52f, -1.3f}, {0, 0.26f, 0});
    racing::CarFigure& car = racing::addCarFigure(view.stage(), racing::allCars().front());
    car.node().localRotation = turnAbout(axis::up, 135);
    sway(car, {.bob = 0.003f, .period = 0.4f});
}

const SamplerLook castleLook{castleTheme,
                             "start/garden",
                             "Istana",
                             "Balapan",
                             "prop/racing-car",
                             {"prop/red-apple", "prop/strawberry", "prop/shortcake", "prop/carrot", "prop/cookie",
                              "prop/banana", "prop/doughnut"},
                             addPet};
// Mirrors castleLook: the title of each is the otherWorld of the other, which labels the button
// that switches pages.
const SamplerLook racingLook{
    racingTheme,
    "start/speedway",
    "Balapan",
    "Istana",
    "prop/castle",
    {"prop/wrench", "prop/battery", "prop/fuel-pump", "prop/high-voltage", "prop/shield", "prop/rocket", "prop/magnet"},
    addCar};

/// One world's page: a star to look after on the left, and a form on the right.
class SamplerPage : public Widget {
public:
    // The theme is set first because the parts added below read theme() for their colours.
    SamplerPage(const SamplerLook& look, std::function<void()> switchWorld) {
        useTheme(look.theme);
        addBackdrop(*this, look.backdrop);
        addBackButton(*this, [] { scenes().load(scenes().nameOf(0)); });
        score_ = addPill(*this, at(Anchor::TopLeft, {128, -32}, {280, 66}), "prop/star", "");
        addStage(look);
        addForm(look, std::move(switchWorld));
        addReward();
        // Going through addPoints gives the pill, made with an empty text, its first score. It
        // needs score_ to be set by then.
        addPoints(1250);
    }

private:
    void addStage(const SamplerLook& look) {
        auto& star = add<CameraView>("Star", centered({-300, 10}, {560, 400}));
        look.addStar(star);
        joy_ = add<Bar>("joy", centered({-300, 216}, {220, 26}), palette::gold, 0.4f);

        auto& treat = add<DragItem>("Treat", centered({-540, -60}, {96, 96}));
        auto& picture = sway(addPicture(treat, fill(), look.treats[0]), {.bob = 5, .rock = 6});
        treat.onDrop = [this, &treat, &star] {
            if (treat.isOver(star)) please(star);
            return false;
        };

        Plate& shelf = addPlate(*this, at(Anchor::BottomLeft, {40, 22}, {600, 140}), cardPlate(theme().paper));
        ScrollView& treats = addScrollView(shelf, "Treats", fill({12, 10}), Grid::oneRow, {100, 96}, {12, 0});
        // The picture is captured by reference and outlives the loop, but prop is captured by
        // value, as the loop variable is gone by the time a button is pressed. The pointer stays
        // good because it leads to a string literal.
        for (const char* prop : look.treats)
            addIconButton(treats.content(), prop, {}, prop, theme().well, [&picture, prop] { picture.picture = prop; });
    }

    void addForm(const SamplerLook& look, std::function<void()> switchWorld) {
        Plate& panel = addPlate(*this, at(Anchor::Right, {-36, -14}, {540, 600}), panelPlate());
        addRibbon(panel, at(Anchor::Top, {0, 36}, {320, 80}), look.title);
        name_ = addTextField(panel, "Name", at(Anchor::TopLeft, {34, -62}, {330, 76}),
                             {.hint = "Nama kamu", .longest = 12});
        addTextField(panel, "Age", at(Anchor::TopRight, {-34, -62}, {128, 76}),
                     {.hint = "Umur", .longest = 2, .digitsOnly = true, .align = Anchor::Center});

        Toggle& day = addChoice(panel, at(Anchor::TopLeft, {34, -156}, {228, 76}), {"Siang", "prop/sun"});
        Toggle& night = addChoice(panel, at(Anchor::TopRight, {-34, -156}, {228, 76}), {"Malam", "prop/crescent-moon"});
        Toggle::group({day, night});
        day.setOn(true);

        addPicture(panel, at(Anchor::TopLeft, {34, -256}, {58, 58}), "prop/musical-notes");
        auto& volume = panel.add<Slider>("Volume", at(Anchor::TopLeft, {98, -248}, {284, 76}), 0.6f);
        Toggle& music = addSwitch(panel, "Music", at(Anchor::TopRight, {-34, -248}, {116, 76}));
        // Switched on before the handler is attached, so this first change does not reach it. The
        // slider has not been locked, so the two agree from the start.
        music.setOn(true);
        music.onChange = [&volume](bool on) { volume.setLocked(!on); };

        Toggle& ready = addCheckBox(panel, "Ready", band(Anchor::Top, -334, 76, 38),
                                    "Aku sudah siap bermain bersama Ayah dan Bunda");
        addButton(panel, at(Anchor::BottomLeft, {34, 50}, {236, 88}),
                  {look.otherWorld, look.otherIcon, theme().secondary}, std::move(switchWorld));
        Button& go = addButton(panel, at(Anchor::BottomRight, {-34, 50}, {222, 88}), {"Mulai", "ui/icon/play"},
                               [this] { reward(); });
        // Locked by hand at the start, since the handler below runs only when the box changes.
        // From then on the lock is the opposite of the tick.
        go.setLocked(true);
        ready.onChange = [&go](bool on) { go.setLocked(!on); };
    }

    void addReward() {
        reward_ = addPopup(*this, "Reward", "Hebat!", {640, 420});
        addConfetti(*reward_);
        addRays(reward_->panel(), centered({0, 70}, {300, 300}));
        // The middle star comes last, so it is also the last to pop in. A side of -1 gives x -112,
        // y 92 - 14 = 78 and size 92; a side of 0 gives x 0, y 92 and size 120.
        for (const float side : {-1.f, 1.f, 0.f})
            stars_.emplace_back(addPicture(reward_->panel(),
                                           centered({side * 112, 92 - 14 * side * side}, Vec2(side == 0 ? 120 : 92)),
                                           "prop/star"));
        praise_ = addLabel(reward_->panel(), band(Anchor::Center, -22, 60, 40), "", inkText(34));
        // Passes no action of its own, whereas the next choice adds 100 points.
        reward_->addChoice({"Main lagi", "ui/icon/retry", theme().secondary});
        reward_->addChoice({"Lanjut", "ui/icon/next"}, [this] { addPoints(100); });
        reward_->addCloseButton();
    }

    void reward() {
        // An empty name field falls back to "juara", so the greeting is never left without a name.
        praise_->setText("Selamat, {}!", name_->text().empty() ? "juara" : name_->text());
        log::info("{}", praise_->text());
        reward_->show();
        float delay = 0;
        // The delay grows before it is passed on, so the three stars start at 0.15, 0.3 and 0.45.
        for (const Ref<Widget>& star : stars_) popIn(*star, delay += 0.15f);
    }

    void please(Widget& star) {
        // The bar starts at 0.4, so three treats fill it: 0.6, 0.8, 1. Later treats leave it at 1
        // but still earn points.
        joy_->value = clamp01(joy_->value + 0.2f);
        addPoints(10);
        sparkle(star);
    }

    // The one place that changes points_, which keeps the pill and the number in step.
    void addPoints(int points) { score_->setText("Score : {}", withThousands(points_ += points)); }

    Ref<Label> score_, praise_;
    Ref<Bar> joy_;
    Ref<TextField> name_;
    Ref<Popup> reward_;
    std::vector<Ref<Widget>> stars_;
    int points_ = 0;
};

// Builds both pages at once and only shows or hides them, so each keeps its own score, joy and
// form while the other is in view.
class Sampler : public Widget {
public:
    explicit Sampler(Transition& transition) : transition_(transition) {
        // The routine is run by the Sampler rather than by the page whose button started it,
        // because that page is hidden halfway through.
        racing_ = add<SamplerPage>("Racing", fill(), racingLook, [this] { run(switchWorld()); });
        castle_ = add<SamplerPage>("Castle", fill(), castleLook, [this] { run(switchWorld()); });
        // Exactly one page must be visible here, as switchWorld works out the new state from the
        // present one.
        racing_->hide();
    }

private:
    Routine switchWorld() {
        transition_->cover();
        // The pages are swapped only once the screen is covered, so the change itself is not seen.
        co_await until([this] { return transition_->covered(); });
        // With the castle shown, racing is shown first and the castle then takes the opposite,
        // hidden. The next run finds the castle hidden and reverses both. The second line reads
        // the state that the first has just set, so their order matters.
        racing_->show(castle_->shown());
        castle_->show(!racing_->shown());
        transition_->uncover();
    }

    Ref<Transition> transition_;
    Ref<Widget> castle_, racing_;
};

}  // namespace

void buildSamplerScene(Node& scene) {
    // A tune to try the volume slider and the music switch on.
    addSceneMusic(scene, "music/start");
    addScreen(scene, castleTheme).add<Sampler>("Sampler", fill(), addTransition(scene));
}

}  // namespace rz
