/*
 * Shows the tutorial of a step as a row of up to three small moving scenes with a text under them.
 * explain() empties the row and rebuilds it for the given recipe and step, so one card can serve a
 * whole cooking. addScene() lays a moving hand over a stack of still layers, and addUtensil()
 * gives it the back and front of a utensil as those layers.
 */
#include "minigames/cooking/StepCard.h"

#include "minigames/cooking/KitchenParts.h"
#include "widgets/Sway.h"

namespace rz::cooking {

std::string headerOf(Step step) {
    constexpr const char* headers[]{"Pilih Resep", "Preparation", "Cooking", "Plating", "Selesai!"};
    // The texts stand in the order of Step, so a new step needs its header at the same place.
    return headers[int(step)];
}

StepCard::StepCard(std::function<void()> onClose) : Popup("Preparation", {960, 590}) {
    imageTutorial = addGrid(panel(), at(Anchor::Top, {0, -60}, {}), Grid::oneRow, {284, 240}, {16, 0});
    textTutorial = addLabel(panel(), band(Anchor::Top, -316, 144, 36), "", inkText(29));
    Button& close = addChoice({"Mulai", "ui/icon/play"});
    close.onClick = std::move(onClose);
    close.answersBack = true;
}

void StepCard::explain(const ListMenu& recipe, Step step) {
    const std::string board = "castle/kitchen/board";
    title->setText(headerOf(step));
    imageTutorial->node().destroyChildren();
    if (step == Step::Preparation) {
        if (!recipe.cut.empty()) {
            const std::string food = recipe.cut.front().shownPicture();
            addScene({board}, food);
            // addScene() returns the still layer and not the card, so the food goes under the hand
            // with the knife.
            addPicture(addScene({board}, "castle/farm/tools/Knife"), centered({}, {120, 120}), food);
        }
        // When a recipe has both cutting and mixing, three scenes share the row: 3 * 284 + 2 * 16
        // = 884 of the panel's 960.
        if (!recipe.mixed.empty()) addUtensil(recipe.mixedIn, recipe.mixed.front().shownPicture());
        textTutorial->setText(recipe.preparationText);
    } else if (step == Step::Cooking) {
        addUtensil(recipe.cookedIn, "castle/kitchen/spoon");
        addScene({"castle/kitchen/mortar"}, "");
        textTutorial->setText(cookbook().cookingText);
    } else {
        // Any step other than Preparation and Cooking ends up here, and the recipe's plating must
        // not be empty.
        addScene({recipe.crockeryPicture()}, recipe.piecePicture(recipe.plating.front()));
        addScene({recipe.dishPicture()}, "prop/sparkles");
        textTutorial->setText(recipe.platingText);
    }
}

void StepCard::addUtensil(const std::string& name, const std::string& carried) {
    addScene({fmt::format("castle/kitchen/{}/back", name), fmt::format("castle/kitchen/{}/front", name)}, carried);
}

Widget& StepCard::addScene(std::initializer_list<std::string> layers, const std::string& carried) {
    Plate& card = addPlate(*imageTutorial, centered({}, imageTutorial->cell), cardPlate(rgb(0xcdeeff)));
    Widget& still = card.addGroup("still", fill({18, 14}));
    for (const std::string& layer : layers) addPicture(still, fill(), layer);

    Widget& hand =
        sway(card.addGroup("hand", centered({}, {})),
             carried.empty() ? SwayStyle{.bob = 14, .period = 0.5f} : SwayStyle{.drift = 76, .period = 1.1f});
    if (!carried.empty()) addCropped(hand, {0, 24}, 96, carried);
    addPicture(hand, centered({14, -44}, {80, 80}), "prop/backhand-index-pointing-up");
    return still;
}

}  // namespace rz::cooking
