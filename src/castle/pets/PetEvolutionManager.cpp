/*
 * Plays the scene in which a child pet becomes an adult. `PetShinka` runs the whole show in order:
 * the child gathers light until it is all white, the adult takes its place under that white and
 * sheds the light, and then the record is changed and saved. Both halves use `charge`, once upward
 * and once downward. The ways out stay hidden until the save has been made.
 */
#include "castle/pets/PetEvolutionManager.h"

#include "castle/CastleContent.h"
#include "castle/CastleVisit.h"
#include "castle/pets/PetFigures.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "shell/audio/SceneMusic.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

constexpr float changeSeconds = 5, floatHeight = 0.45f, turns = 7;

/// `charge` runs from 0, standing as ever, to 1, afloat and all white.
void charge(Figure& figure, Widget& glow, float charge, float spin) {
    // At a charge of 0.5 the figure floats 0.225 high, half white, with the glow at an opacity of
    // 0.625 and a swell of 0.975.
    figure.node().localPosition.y = floatHeight * charge;
    figure.node().localRotation = turnAbout(axis::up, 360 * turns * spin);
    figure.renderer().style.flash = white.withAlpha(charge);
    glow.opacity = glm::mix(0.25f, 1.f, charge);
    glow.swell = glm::mix(0.7f, 1.25f, charge);
}

}  // namespace

PetEvolutionManager::PetEvolutionManager(SceneTransitionAnimate& curtains) {
    addBackdrop(*this, "castle/backdrops/moonlit-shrine");
    glow_ = addRays(*this, centered({0, 30}, {540, 540}));
    glow_->opacity = 0.25f;
    addPicture(*this, centered({0, -196}, {460, 170}), "castle/backdrops/podium");
    addTwinkle(*this, centered({0, 40}, {900, 520}));
    view_ = add<CameraView>("Stage", centered({0, 40}, {640, 560}));
    view_->aim({0, 1.7f, -4.7f}, {0, 0.98f, 0});
    sway(addPicture(*this, centered({-400, 60}, {260, 260}), Character::fairy().portrait(Character::Mood::Wave)),
         {.bob = 12, .drift = 14, .rock = 3});
    EffectSementara = addConfetti(*this);
    EffectSementara->hide();

    TextButton = addGroup("TextButton");
    caption_ = addRibbon(*TextButton, at(Anchor::Top, {0, -22}, {760, 84}), "");
    // The callbacks hold `curtains` by reference, so it has to outlive this widget. The button is
    // hidden on its own as well, since its group is shown again before the save.
    leave_ = addButton(*TextButton, at(Anchor::BottomRight, {-40, 30}, {290, 94}), {"Ke Istana", "ui/icon/home"},
                       [&curtains] { curtains.BacktoMainHall(); });
    leave_->hide();
    // The way back in its usual corner, and Escape, once the pet has grown up.
    back_ = addBackButton(*this, [&curtains] { curtains.BacktoMainHall(); });
    back_->icon->picture = "ui/icon/home";
    back_->hide();
}

Routine PetEvolutionManager::PetShinka() {
    const int selectedEvo = visit().SelectedEvolvePet;
    auto& petForShinka = createContent("ListPetforEvo", view_->stage()).get<PetFigures>();
    Figure& child = petForShinka.show(selectedEvo, DetailPetInfo::child);
    caption_->setText("Pet Kamu akan Menjadi Dewasa");
    co_await seconds(4);
    TextButton->hide();
    co_await seconds(1);
    child.animator().play("idle");
    co_await gatherLight(child);

    // The swap falls where the charge is 1 and the seven turns are complete, so both figures are
    // all white, equally high and face the same way.
    Figure& adult = petForShinka.show(selectedEvo, DetailPetInfo::adult);
    co_await shedLight(adult);
    adult.animator().play("signature");
    EffectSementara->show();
    playSound("sound/applause");
    co_await seconds(0.8f);

    // The pet counts as grown only from here; leaving the scene earlier leaves it a child that can
    // be selected again.
    store().PSD->ListDetailPet.at(selectedEvo).PetState = DetailPetInfo::adult;
    caption_->setText("Pet Kamu sudah Menjadi Dewasa");
    TextButton->show();
    co_await seconds(1);
    store().PrincessSaveData();
    adult.set(PetActivity::Cheer);
    back_->show();
    popIn(*leave_);
}

Routine PetEvolutionManager::gatherLight(Ref<Figure> child) {
    playSound("sound/evolve-charge");
    co_await tween({changeSeconds, Ease::In}, [&](float t) { charge(*child, *glow_, t, t); });
}

Routine PetEvolutionManager::shedLight(Ref<Figure> adult) {
    playSound("sound/evolve");
    sparkle(*glow_);
    co_await tween({changeSeconds, Ease::Out}, [&](float t) { charge(*adult, *glow_, 1 - t, t); });
    // The tween leaves the glow at an opacity of 0.25 and a swell of 0.7, dim and small; this sets
    // both to full for the finish.
    glow_->opacity = glow_->swell = 1;
}

void buildEvolutionScene(Node& scene) {
    scene.make<PrincessSaveManager>("SaveManager");
    addSceneMusic(scene, "castle/music/evolution");
    Canvas& canvas = addScreen(scene, castleTheme);
    canvas.add<PetEvolutionManager>("Evolution", fill(), scene.make<SceneTransitionAnimate>("Curtains"));
}

}  // namespace rz::castle
