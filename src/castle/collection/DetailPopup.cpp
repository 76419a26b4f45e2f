/*
 * Shows one character at a time, with name, species and description beside a figure on a small
 * stage. The figures come separately through setModels(), and open() then picks one by character
 * id. Closing runs through a short animation before the pop-up is hidden.
 */
#include "castle/collection/DetailPopup.h"

#include <span>

#include "castle/collection/CardFigures.h"
#include "engine/animation/Tween.h"
#include "records/LumoraCastlePlayerData.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"

namespace rz::castle {
namespace {

constexpr float closingSeconds = 0.55f;
constexpr float personScale = 0.74f;

}  // namespace

DetailPopup::DetailPopup() : Popup("", {920, 520}) {
    Widget& alcove = addPicture(panel(), at(Anchor::Left, {30, 4}, {400, 450}), "castle/collection/alcove");
    addTwinkle(alcove, fill({40, 60}));
    view_ = alcove.add<CameraView>("TempatObject", fill());
    view_->aim({0, 1.15f, -3.9f}, {0, 0.66f, 0});

    Widget& words = panel().addGroup("Words", at(Anchor::Right, {-40, 4}, {420, 430}));
    NamaPet_ = addRibbon(words, at(Anchor::Top, {0, -10}, {340, 88}), "");
    species_ = addLabel(words, band(Anchor::Top, -108, 48), "", inkText(32).colored(palette::purple));
    Plate& well = addPlate(words, band(Anchor::Bottom, 0, 258), wellPlate());
    DeskripsiPet_ = addLabel(well, fill({24, 16}), "", inkText(29));

    // Gives the close button its own handler, so that a click plays the animation instead of
    // hiding the pop-up directly.
    addCloseButton().onClick = [this] { run(closeDetailCharacter()); };
}

void DetailPopup::setModels(Node& models) {
    models.setParent(view_->stage(), Node::Keep::LocalPlace);
    listViewedpetDetail_ = models.get<CardFigures>().byCharacter;
    // Relies on the pets filling the first petCount places: they keep their size, and everyone
    // after them is scaled to 0.74. subspan() needs the list to hold at least petCount figures.
    for (const Ref<Figure>& person : std::span(listViewedpetDetail_).subspan(LumoraCastlePlayerData::petCount))
        person->node().localScale = Vec3(personScale);
}

void DetailPopup::open(int characterId) {
    // at() throws for an unknown id before any label has changed.
    const auto& character = castleCards().characters.at(characterId);
    NamaPet_->setText(character.name);
    species_->setText(character.species);
    DeskripsiPet_->setText(character.description);
    show();
    for (int id = 0; const Ref<Figure>& figure : listViewedpetDetail_) {
        figure->show(id++ == characterId);
        // `id` has already moved on by now, so the figure itself is asked whether it is the chosen
        // one. The others are hidden and start no animation.
        if (figure->shown()) figure->animator().play("signature");
    }
}

Routine DetailPopup::closeDetailCharacter() {
    co_await tween({closingSeconds, Ease::InBack}, [this](float t) {
        panel().swell = 1 - t;
        // Opacity stays at 1 for the first half, then falls: 0.5 at t = 0.75 and 0 at t = 1. The
        // clamp also covers the start, where InBack dips below 0 and the formula would exceed 1.
        opacity = clamp01(2 - 2 * t);
    });
    hide();
}

}  // namespace rz::castle
