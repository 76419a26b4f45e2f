#pragma once

#include <optional>

#include "castle/pets/Needs.h"
#include "engine/ui/Label.h"
#include "engine/ui/PictureBox.h"
#include "widgets/Bar.h"

namespace rz::castle {

/// What a pet has on its mind. The first three are its needs, in their order.
enum class PetIcon { Hunger, Hygiene, Happiness, Present, Question };

/// Everything that floats over a hall pet's head.
class PetSigns : public Component {
public:
    PetSigns();

    Ref<Widget> StatsSlider;
    Ref<Bar> HealthSlider;

    /// Fills the bars of the needs and the experience.
    void showStats(const DetailPetInfo& pet);
    /// Draws the experience bar out from empty.
    Routine fillExperience();
    /// The bubble with that icon in it, or no bubble.
    void showBubble(std::optional<PetIcon> icon);
    /// `seedKind` is a place in the record's list of seeds.
    void showGift(int seedKind, int amount);

private:
    void lateUpdate() override {
        keepCardInView();
        keepBubbleInView();
    }

    void addBars();
    void addBubble();
    void addGift();
    /// A pet at the edge of the view keeps its card whole, slid in from the edge, with its tail over the pet.
    void keepCardInView();
    /// Its bubble, which is to be tapped, stands on whichever side of the card keeps it in the view.
    void keepBubbleInView();

    std::vector<Ref<ColorBox>> needFillings_;
    Ref<ColorBox> ExpSlider;
    Ref<Widget> cardTail_;
    Ref<Node> PetEmoji;
    Ref<Widget> GiftIcon;
    Ref<PictureBox> icon_, giftPicture_;
    Ref<Label> giftAmount_;
    std::optional<PetIcon> shown_;
    float experienceDrawn_ = 1;
};

}  // namespace rz::castle
