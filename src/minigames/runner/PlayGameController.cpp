/*
 * Leads the game from loading to the result, keeping the score, the coins, the fairy's helps and
 * the uses of the flying skill. The pet and the view reach it through instancePGC, and the pet
 * moves by itself only while GameStarted is set and useSpecialSkill is not. Coins open the
 * recognizer, which can set off a scripted flight. A fall ends the run, then leads to an offer of
 * help or, with none left, to the result; an accepted offer puts the pet back at its last
 * checkpoint with score and coins kept.
 */
#include "minigames/runner/PlayGameController.h"

#include "castle/hall/ChoosePetManager.h"
#include "castle/pets/PetFigures.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "minigames/frame/Feedback.h"
#include "minigames/runner/LoudnessMeter.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::runner {
namespace {

using namespace minigames;
using castle::Character;

constexpr int coinPoints = 20, flightPointsPerSecond = 10;
constexpr float flightRise = 5, comebackSeconds = 2;
constexpr const char* secondChanceQuestion = "Pet kamu tercebur ke sungai. Mau ditolong Peri dan berlari lagi?";

Particles& addBurst(Node& parent, std::string name, ParticleStyle style) {
    auto& burst = parent.addChild(std::move(name)).add<Particles>(std::move(style), false);
    burst.order = 6;
    return burst;
}

void playAt(Particles& burst, Vec2 position) {
    constexpr float inFrontOfThePet = -6;
    burst.node().setPosition({position, inFrontOfThePet});
    burst.play();
}

}  // namespace

PlayGameController::PlayGameController()
    : PetGame(MinigameArea::Runner, "castle/runner/tutorial"),
      rules(loadTable<RunnerRules>("castle/runner/rules")),
      milestoneSpecialSkill(rng().between(2, 3)),
      playerStartPosition(0, rules.minHeight, 0) {
    instancePGC = this;
    const auto& voice = node().add<VoiceControl>();
    // Made before the platforms, which need its two points to know where to appear and vanish.
    view_ = node().make<PlayCameraFollowPlayer>("View");
    platformGenerator =
        node().make<PlatformGenerator>("Platforms", rules, *view_->generatePoint, *view_->destructPoint);
    pet = node().make<PlayPlayerController>("Pet", rules, voice);
    getCoinEffect = addBurst(node(), "GetCoin2",
                             {.picture = "fx/star",
                              .colors = {palette::gold, white},
                              .burst = 12,
                              .size = {0.25f, 0.55f},
                              .growth = 0.3f,
                              .speed = {3, 7},
                              .drag = 3,
                              .spin = 240});
    splash_ = addBurst(node(), "Splash",
                       {.picture = "prop/droplet",
                        .burst = 30,
                        .lifetime = {0.7f, 1.1f},
                        .size = {0.25f, 0.55f},
                        .speed = {5, 11},
                        .spread = 28,
                        .gravity = {0, -18, 0}});
    addHud(voice);
    addSecondChanceOffer();
    pauseMenu->onRetry = [this] {
        // restart does not stop a flight, whose tweens would go on placing the pet, so the short
        // way back is kept for a live run outside a flight.
        if (!GameStarted || useSpecialSkill) return ResetGame();
        pauseMenu->PauseGame();
        RestartGame();
    };
}

void PlayGameController::addHud(const VoiceControl& voice) {
    // The score holds more than the coins, so it wears the star of the other games; the result counts the coins.
    uiScore = addPill(hud(), at(Anchor::TopLeft, {128, -32}, {200, 66}), "prop/star", "0");
    FairyHelp = addPill(hud(), at(Anchor::TopRight, {-20, -32}, {140, 66}), Character::fairy().avatar(), "");
    Plate& gauge = addPlate(hud(), at(Anchor::Top, {0, -42}, {380, 46}), cardPlate(palette::cream));
    SliderHappines = gauge.add<Bar>("SliderHappines", fill({26, 10}, {14, 0}), palette::pink);
    addPicture(gauge, at(Anchor::Left, {-22, 2}, {64, 64}), "prop/sparkling-heart");
    hud().add<LoudnessMeter>("LoudnessMeter", at(Anchor::BottomLeft, {20, 8}, LoudnessMeter::usualSize), voice);
    recognizer = hud().add<PrincessDemo>("Recognizer", fill(), [this] { SpecialSkill(); });
}

void PlayGameController::addSecondChanceOffer() {
    PoUpSecondChange = addNotice(*popups, "PoUpSecondChange", "Byuur!", {}, secondChanceQuestion);
    Plate& river = addPlate(PoUpSecondChange->panel(), band(Anchor::Top, -54, 170, 110), {.color = rgb(0xcdeeff)});
    river.node().name = "River";
    river_ = river;
    waitingFairy_ =
        sway(addPicture(river, centered({-90, 0}, {180, 180}), Character::fairy().portrait(Character::Mood::Happy)),
             {.bob = 6});
    waitingFairy_->node().name = "WaitingFairy";
    Widget& swimmer = sway(river.addGroup("swimmer", centered({90, -4}, {150, 150})), {.bob = 3, .rock = 5});
    addPicture(swimmer, fill(), chosenPet().portrait(Character::Mood::Sad));
    addPicture(swimmer, at(Anchor::Bottom, {0, -14}, {170, 76}), "castle/runner/ripple");
    addTwinkle(river, fill());
    PoUpSecondChange->addChoice({"Selesai", "prop/chequered-flag", theme().secondary}, [this] { LoseGame(); })
        .answersBack = true;
    Button& accept = PoUpSecondChange->addChoice({"Tolong!", "prop/magic-wand"});
    accept.onClick = [this] { SecondChange(); };
    secondChanceChoices_ = accept.parent();
    // Remembered because fitOffer shrinks the panel for good; the next offer starts from this
    // layout.
    offerPlace_ = PoUpSecondChange->panel().layout;
}

void PlayGameController::start() {
    PetGame::start();
    FairyHelp->setText(std::to_string(FairyQuota));
}

Routine PlayGameController::getReady() {
    co_await seconds(0.2f);
    // If the pet cannot be loaded, the figure stays empty and the game goes on without it.
    if (const Ref<Node> looks = co_await loadContent("PlayoOutdoorPetPrefab", pet->look->place))
        pet->look->figure =
            looks->get<castle::PetFigures>().show(intselectedPet, castle::ChoosePetManager::ChosenPetState);
    // The start serves as the first checkpoint, for a fall before any other is reached. The pet
    // must stand there before the view takes its position as the one to measure from.
    pet->appearAt(CheckPointPosition = playerStartPosition);
    view_->initializeCamera(pet->node());
}

void PlayGameController::update() {
    // A flight's two tweens of one second each earn about 20 points, as much as one coin.
    if (useSpecialSkill) PlayergetScoreRun(flightPointsPerSecond);
}

// Adds one frame's or step's share, so it has to be called once in each for as long as points are
// earned. The score therefore has fractions, which showScore rounds away only in the text.
void PlayGameController::PlayergetScoreRun(int pointsPerSecond) {
    PlayerScore += deltaTime() * float(pointsPerSecond);
    showScore();
}

void PlayGameController::showScore() { uiScore->setText("{:.0f}", PlayerScore); }

void PlayGameController::playerGetCoin(Vec3 where) {
    PlayerScore += coinPoints;
    ++TotalGetCoin;
    // The pitch goes round in threes: 1.06, 1.12, 1, then again.
    playSound("sound/coin", 1, 1 + 0.06f * float(TotalGetCoin % 3));
    // With a milestone of 3 the offer comes at coins 3, 6, 9 and so on while a use is left. Only
    // SpecialSkill spends the use, so a missed offer returns at the next multiple.
    if (TotalGetCoin % milestoneSpecialSkill == 0 && SpecialSkillAmount > 0) recognizer->DrawEvent();

    showScore();
    // The bar measures the score, not the number of coins: with a goal of 200, each coin adds a
    // tenth. Points from keys and flight count too, but show only when the next coin is taken.
    UpdateSlider(PlayerScore / rules.goalCoin);
    bump(*uiScore->parent());
    playAt(*getCoinEffect, where);
    floatText(hud(), view_->camera->toScreen(where + axis::up), fmt::format("+{}", coinPoints));
}

void PlayGameController::UpdateSlider(float value) {
    // Two moves at once would both write the bar's value. The new one starts from wherever the old
    // one stopped, so the bar does not jump.
    sliderMove_.stop();
    sliderMove_ = run(tween({1, Ease::Out}, [this, from = SliderHappines->value, to = clamp01(value)](float t) {
        SliderHappines->value = glm::mix(from, to, t);
    }));
}

void PlayGameController::SpecialSkill() {
    // A pet out of the run, in the river or on its way back, does not fly, and keeps its use.
    if (SpecialSkillAmount <= 0 || !GameStarted) return;
    --SpecialSkillAmount;
    // The handle lets land stop the flight halfway.
    flight_ = run(fly());
}

// The flag keeps the pet's fixedUpdate from setting a velocity, and the kinematic body leaves its
// position to the tweens. Both must change together, or the pet would be steered twice or not at
// all.
void PlayGameController::setFlying(bool flying) {
    useSpecialSkill = flying;
    pet->body->setKinematic(flying);
    pet->look->setFlying(flying);
}

// A stopped routine never reaches its own setFlying(false), so that is made up for here. The check
// lets falls and endings without a flight call this too.
void PlayGameController::land() {
    flight_.stop();
    if (useSpecialSkill) setFlying(false);
}

Routine PlayGameController::fly() {
    setFlying(true);
    playSound("sound/fly");
    co_await nextFrame();

    Node& flyer = pet->node();
    const Vec3 from = flyer.position(), target = platformGenerator->newestPlatform->position();
    // From (10, 0) to a platform at (30, 2) the peak is (20, 6): halfway along, and 5 above the
    // mean height.
    const Vec3 peak = (from + target) / 2.f + flightRise * axis::up;
    // The cosine starts slowly, with 29% of the way done at half time, and the sine below ends
    // slowly, with 71% done. Both are fastest at the peak, so the pet does not halt there.
    co_await tween({1, Ease::Linear},
                   [&](float t) { flyer.setPosition(glm::mix(from, peak, 1 - std::cos(t * pi / 2))); });
    co_await tween({1, Ease::Linear},
                   [&](float t) { flyer.setPosition(glm::mix(peak, target, std::sin(t * pi / 2))); });
    setFlying(false);
}

void PlayGameController::PlayerDead() {
    // Cleared first, because the pet ignores the river while no run is live; one fall is thus
    // reported once.
    GameStarted = false;
    // Nothing drawn now can fly it: the window shuts unjudged, and the skill's use stays for the next offer.
    recognizer->close();
    land();
    playSound("sound/fall");
    playSound("sound/splash");
    playAt(*splash_, {pet->node().position().x, PlayCameraFollowPlayer::waterLevel});
    if (FairyQuota <= 0) return LoseGame();
    // Leaves a second for the splash to be seen before the offer covers it.
    after(1, [this] { OptionSecondChance(); });
}

void PlayGameController::OptionSecondChance() {
    playSound("sound/fairy");
    // An earlier revival has changed the size, the text, the fairy and the choices, so each is put
    // back before the pop-up shows.
    PoUpSecondChange->panel().layout = offerPlace_;
    PoUpSecondChange->text->setText(secondChanceQuestion);
    waitingFairy_->show();
    secondChanceChoices_->show();
    PoUpSecondChange->show();
}

void PlayGameController::SecondChange() {
    playButtonSound();
    // With the choices gone, a second press cannot start another revival and use up another help.
    secondChanceChoices_->hide();
    run(revive());
}

Routine PlayGameController::fitOffer(float bottom) {
    Plate& panel = PoUpSecondChange->panel();
    const Rect shown = panel.screenRect();
    // Turns screen pixels into layout units: a panel 600 units high that covers 300 pixels gives
    // 2, so an end 100 pixels below its top means a height of 200.
    const float unitsPerPixel = panel.size().y / shown.size().y;
    const float top = panel.layout.offset.y + panel.layout.size.y / 2;
    const float from = panel.layout.size.y, to = (shown.max.y - bottom) * unitsPerPixel;
    // Its top stays where it is, under the fairy's way.
    co_await tween({0.3f, Ease::Out}, [&](float t) {
        panel.layout.size.y = glm::mix(from, to, t);
        // The offset is that of the middle, so it must rise by half of what the height loses: from
        // 600 to 200 units, it goes up by 200.
        panel.layout.offset.y = top - panel.layout.size.y / 2;
    });
}

Routine PlayGameController::revive() {
    pet->hide();
    // The pop-up stays until the pet is back, so it says what is happening, and the fairy flies in front of it.
    PoUpSecondChange->text->setText("Peri datang menolong! Siap berlari lagi, ya!");
    // Without its choices the pop-up ends with its text, whose band leaves a margin below a line.
    run(fitOffer(PoUpSecondChange->text->screenRect().min.y));
    // She flies along the river to the pet, below the pop-up's title, in place of her picture, and leaves with it.
    waitingFairy_->hide();
    fairyVisit->node().bringToFront();
    co_await fairyVisit->flyAlong(river_->screenRect(), comebackSeconds);
    // From now on the skill is offered far less often. Coins from before the fall still count:
    // with 18 of them and a milestone of 25, seven more are needed.
    milestoneSpecialSkill = rng().between(20, 39);
    PoUpSecondChange->hide();
    // The pet is moved before the run goes live; the view's next lateUpdate then follows it back
    // by the whole distance.
    pet->appearAt(CheckPointPosition);
    GameStarted = true;
    --FairyQuota;
    // Only the first revival renews the skill, and it sets the uses to one, so an unspent use is
    // not added to.
    if (!std::exchange(PlayerRevived, true)) SpecialSkillAmount = 1;
}

// Ends the game both after a fall without help and when the offer is declined.
void PlayGameController::LoseGame() {
    GameStarted = false;
    land();
    PoUpSecondChange->hide();
    recognizer->close();
    pet->hide();
    addPicture(*result->details, centered({-100, 0}, {84, 84}), "prop/coin");
    addLabel(*result->details, centered({56, 0}, {220, 90}), fmt::format("{} koin", TotalGetCoin), inkText(40));
    recordResult(PlayerScore, uiScore->text());
    showResult();
}

void PlayGameController::RestartGame() {
    playButtonSound();
    run(restart());
}

Routine PlayGameController::restart() {
    GameStarted = false;
    recognizer->close();
    pet->hide();
    co_await seconds(comebackSeconds);
    // No wait may come between here and catchUp. With the view still far ahead, the generator
    // would begin laying a new course that its destroyers hide again as lying behind.
    platformGenerator->restart();
    // The old checkpoint may lie over a platform that has just been hidden.
    pet->appearAt(CheckPointPosition = playerStartPosition);
    // Called by hand, since the view follows by itself only while GameStarted is set.
    view_->catchUp();
    PlayerScore = 0;
    showScore();
    UpdateSlider(0);
    co_await countDown();
}

}  // namespace rz::runner
