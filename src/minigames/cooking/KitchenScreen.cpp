/*
 * Builds the kitchen's widgets and binds their buttons to CookManager, which shows, hides and
 * fills them through the public references. The order of adding is the order of layers: room,
 * worktop, timer and buttons, panels, rating, and the shield on top. The game's rules stay in the
 * manager; this class decides the look and which call a tap leads to. Greet is a routine that the
 * manager awaits between two steps.
 */
#include "minigames/cooking/KitchenScreen.h"

#include "castle/cast/Cast.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "minigames/cooking/CookManager.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::cooking {

using namespace minigames;

// The manager is still being constructed when this runs, so the handlers just keep a reference to
// it and call it later.
KitchenScreen::KitchenScreen(CookManager& manager) {
    addBackdrop(*this, "castle/kitchen/room");
    sway(addPicture(*this, centered({-430, 196}, {190, 150}), "castle/kitchen/hanging"), {.rock = 1.5f, .period = 3});
    sway(addPicture(*this, centered({40, 190}, {40, 40}), "prop/butterfly"),
         {.bob = 12, .drift = 70, .rock = 14, .period = 4});
    // Empty at first: CookManager puts the recipe page here, then the stations, and clears its
    // children between them.
    worktop = addGroup("Worktop");
    addHud(manager);
    addPanels(manager);
    // Added last, so that it lies over the panels and the back button too.
    shield = addGroup("Shield");
    shield->touchable = shield->modal = true;
    shield->hide();
}

void KitchenScreen::addHud(CookManager& manager) {
    header = addRibbon(*this, at(Anchor::Top, {0, -16}, {400, 80}), headerOf(Step::Choosing));
    addBackButton(*this, [&manager] { manager.BackButton(); });
    // Counts down from the cookbook's time while timerIsRunning is set. Hidden until a station is
    // laid out, like the fairy button.
    Timer = add<TimerProgress>("Timer", at(Anchor::TopLeft, {124, -34}, {200, 66}), cookbook().countdownSeconds,
                               [&manager] { manager.timeIsUp(); });
    Timer->hide();
    fairyButton = add<FairyButton>("FairyButton", at(Anchor::TopRight, {-30, -16}, FairyButton::usualSize),
                                   [&manager] { manager.FairySupport(); });
    fairyButton->hide();
    fairyVisit = add<FairyVisit>("FairyVisit", fill());
    // Low across the stove, below the mortar's count and the news of her help that rises from the pot.
    fairyVisit->height = -210;

    greeting_ = addGroup("Greet", centered({0, -260}, {}));
    // Added before the label, so that the rays shine behind the words.
    addRays(*greeting_, centered({}, {380, 380}));
    praise_ = addLabel(*greeting_, centered({}, {900, 160}), "", {112, palette::gold, palette::plum});
    greeting_->hide();
}

void KitchenScreen::addPanels(CookManager& manager) {
    // Close buttons share the manager's back action, which closes the front-most panel and, for
    // the pause, puts the countdown right.
    const auto back = [&manager] { manager.BackButton(); };
    const auto farm = [&manager] { manager.ToFarmingScene(); };
    Widget& popups = addGroup("Popups");

    // SelectFood opens this card for a dish in stock and the next one for a dish that is not; both
    // have the same make-up.
    FoodDeskripsi = popups.add<DishCard>("FoodDeskripsi", fill(), "Resep");
    FoodDeskripsi->addChoice({"Masak", "prop/cooking"}).onClick = [&manager] { manager.ConfirmSelectedFood(); };
    FoodDeskripsi->addCloseButton().onClick = back;

    PanelBahanKurang = popups.add<DishCard>("PanelBahanKurang", fill(), "Bahan Kurang");
    PanelBahanKurang->addChoice({"Ke Kebun", "prop/seedling"}).onClick = farm;
    PanelBahanKurang->addCloseButton().onClick = back;

    PanelTutorial = popups.add<StepCard>("PanelTutorial", fill(), [&manager] { manager.CloseTutorial(); });

    PanelPause = popups.add<BreakPanel>("PanelPause", fill(), cookbook().Menu.front().dishPicture(), back);
    // This row and the next are kept as references because BackButton decides at each pause
    // whether they are offered.
    howToPlay = PanelPause->addRow({"Cara Bermain", "prop/open-book", palette::sky},
                                   [&manager] { manager.ShowTutorialPanel(); });
    toFarm = PanelPause->addRow({"Ke Kebun", "prop/seedling", theme().secondary}, farm);
    // Always offered. It takes the same way out as the result's home button, so the leaving is
    // recorded.
    PanelPause->addRow({"Ke Istana", "ui/icon/home", palette::orange}, [&manager] { manager.BackToHall(); });

    addResult(popups, manager);
    // Gets no handler here, as timeIsUp reloads the kitchen by itself.
    TimesUp = addNotice(popups, "TimesUp", "Waktu Habis", "prop/alarm-clock", "Tidak apa-apa. Ayo coba masak lagi!");
    TimesUp->panel().layout.size.y = 370;
    // Outside the popups and after them, so that the banner lies over the result card.
    rating = add<castle::LumoraBannerManager>("Rating", fill());
}

void KitchenScreen::addResult(Widget& popups, CookManager& manager) {
    ResultCard& card = popups.add<ResultCard>("PanelDoneCooking", fill());
    card.hero->layout = centered({}, {370, 296});
    TextNamaFood = addLabel(*card.details, band(Anchor::Top, 0, 44), "", inkText(40).onOneLine());
    // Two lines beside the fairy, at a size that a parent reads out without leaning in.
    ResultInfoFairy = card.details->addGroup("ResultInfoFairy", band(Anchor::Bottom, 0, 66, 6));
    addPicture(*ResultInfoFairy, at(Anchor::Left, {}, {64, 64}), castle::Character::fairy().avatar());
    // The numbers repeat what outcomeOf grants for the fairy's help, so the two must change
    // together.
    addLabel(*ResultInfoFairy, fill({38, 0}, {38, 0}), "Jika dibantu peri:\nporsi x2, score +100", inkText(30));

    // The three choices leave the scene through leaveWithScore, which records the dish. The close
    // button merely closes the card and records nothing.
    card.addChoice({"Masak Lagi", "ui/icon/retry", theme().secondary}).onClick = [&manager] { manager.PlayAgain(); };
    card.addChoice({"Selfie", "prop/camera-with-flash", palette::pink}).onClick = [&manager] { manager.GoToSelfie(); };
    card.addChoice({"Ke Istana", "ui/icon/home"}).onClick = [&manager] { manager.BackToHall(); };
    card.addCloseButton().onClick = [&manager] { manager.BackButton(); };
    // update() reads this reference each frame, so it has to be set while the screen is being
    // built.
    PanelDoneCooking = card;
}

// Returns after the given time with the greeting hidden again; coverWorktop waits for that before
// it closes the curtains. The word is drawn at random, so it may repeat.
Routine KitchenScreen::Greet(float duration) {
    static constexpr const char* praises[]{"Hebat!", "Bagus!", "Pintar!", "Mantap!"};
    praise_->setText(decorRng().pick(praises));
    playSound("sound/reward");
    popIn(*greeting_);
    co_await seconds(duration);
    greeting_->hide();
}

// Only displays what it is given: an outcome of 400 points and 5 portions reads "400" and "+5
// Porsi".
void KitchenScreen::SetResultContent(const ListMenu& recipe, Outcome outcome) {
    PanelDoneCooking->hero->picture = recipe.dishPicture();
    TextNamaFood->setText(recipe.nameMenu);
    PanelDoneCooking->setScore(std::to_string(outcome.scorePoin), true);
    PanelDoneCooking->setReward("prop/curry-rice", fmt::format("+{} Porsi", outcome.amountPorsi));
}

}  // namespace rz::cooking
