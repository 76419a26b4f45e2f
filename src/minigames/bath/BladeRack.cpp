/*
 * Lays out one button for each virus type and, beside it, a hidden mark with that virus's picture.
 * Both lists are filled in type order, so a type is the index of its button and of its mark.
 */
#include "minigames/bath/BladeRack.h"

#include "minigames/frame/Feedback.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::bath {

BladeRack::BladeRack(const BathRules& rules, const std::function<void(int)>& onChoose) {
    constexpr Vec2 buttonSize{98, 96};
    constexpr float pitch = 104;
    addPlate(*this, fill(), pillPlate()).style.corner = 34;
    for (int type = 0; type < typeCount; ++type) {
        const VirusKind& kind = rules.viruses.at(type);
        // Type 0 is at the top, at y 208, type 2 in the middle and type 4 at -208.
        const Layout place = centered({0, pitch * float(typeCount / 2 - type)}, buttonSize);

        Widget& mark = addGroup("mark", place);
        addPlate(mark, fill({-46, -7}, {-39, 0}),
                 {.color = white, .corner = 34, .border = palette::gold, .borderWidth = 5});
        sway(addPicture(mark, centered({-86, 0}, {74, 74}), kind.picture), {.rock = 8, .period = 1.2f});
        mark.hide();
        SelectedPicture.emplace_back(mark);

        // The lambda keeps its own copy of onChoose, which it needs after the constructor has
        // returned.
        Button& button = add<Button>(fmt::format("Blade{}", type), place, [onChoose, type] { onChoose(type); });
        // ChangeBladeType plays the sound of the choice.
        button.sound.clear();
        Plate& face = addPlate(button, fill(), buttonPlate(mix(kind.color, white, 0.55f)));
        addPicture(face, fill({6, 6}, {0, 4}), kind.blade);
        ListButtonBlade.emplace_back(face);
    }
}

void BladeRack::openPicture(int type) {
    // Hides them all, so the previous choice need not be remembered.
    for (const Ref<Widget>& mark : SelectedPicture) mark->hide();
    popIn(*SelectedPicture.at(type));
}

void BladeRack::pointOut(int type) {
    minigames::bump(*ListButtonBlade.at(type));
    minigames::wobble(*ListButtonBlade.at(type));
}

}  // namespace rz::bath
