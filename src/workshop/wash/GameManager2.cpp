/*
 * Leads the player through two washing steps with one slider. StartWashing lets update pass
 * strokes on; stroke fills the slider and, once it is full, hides the washed grime and goes
 * straight on to the next step, until the hair is done.
 */
#include "workshop/wash/GameManager2.h"

#include "racing_ui/UIScript.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"

namespace rz::workshop {
namespace {

constexpr float washedPerStroke = 0.005f;
/// By step.
constexpr const char* titleName[]{"Usap wajahmu", "Sekarang usap rambutmu", "Sudah bersih!"};

}  // namespace

GameManager2::GameManager2() {
    objekYangDicuci[Smell]->hide();
    titikMulut = addPicture(view->worn(), centered({}, {34, 34}), "racing/wash/bubble");
    washTittle->setText(titleName[step]);
    // The slider takes the button's place, as StartWashing shows the one and hides the other.
    washSlider->parent()->layout.offset = startBtn->layout.offset;
    startBtn->onClick = [this] { StartWashing(); };
}

void GameManager2::StartWashing() {
    washSlider->value = totalWashed = 0;
    isStart = true;
    startBtn->hide();
    washSlider->parent()->show();
}

void GameManager2::update() {
    titikMulut->layout.offset = view->mouth();
    if (isStart && foamsOn(*objekYangDicuci[step]) && strokes("sound/wipe")) stroke();
}

void GameManager2::stroke() {
    racing::Grime& grime = *objekYangDicuci[step];
    // At 0.005 a stroke, about 200 strokes fill the slider; the one after that finishes the step
    // instead of adding.
    if (totalWashed < 1) {
        washSlider->value = grime.lather->opacity = totalWashed += washedPerStroke;
        return;
    }
    washSlider->value = totalWashed = 0;
    sparkle(grime);
    grime.hide();
    washTittle->setText(titleName[++step]);
    // False once the hair is done, which stops update from calling stroke and so keeps step within
    // the titles.
    isStart = step <= Hair;
    washSlider->parent()->show(isStart);
}

void buildSimpleWashScene(Node& scene) {
    racing::addRacingScreen(scene, "music/selfie", Orientation::Portrait).add<GameManager2>("GameManager2", fill());
}

}  // namespace rz::workshop
