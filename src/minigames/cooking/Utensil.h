#pragma once

#include "engine/audio/SoundSource.h"
#include "minigames/cooking/KitchenParts.h"
#include "minigames/cooking/ListMenu.h"

namespace rz::cooking {

/// An entry of content/castle/kitchen/utensils.json. Its pictures are layers of one size in a folder of its name.
struct UtensilLook {
    Vec2 mouth;     ///< where things go in
    Vec2 contents;  ///< where they come to lie
    std::string stirrer, sound;
    bool heated = false;
    float shake = 0;  ///< degrees either way, while it is worked
    RZ_FIELDS(mouth, contents, stirrer, sound, heated, shake)
};

/// A pot, a bowl, a blender or a pan, with what it holds.
class Utensil : public Widget {
public:
    static constexpr Vec2 usualSize{520, 520};

    explicit Utensil(const std::string& name);

    /// Tips the ingredient over it until it has run in.
    Routine pour(RecipeItem item);
    /// Fills it with the prepared ingredients.
    void load(const ListMenu& recipe);
    /// From raw at 0 to done at 1.
    void setDoneness(float share);
    /// Whether it is being stirred, whisked or run.
    bool isOn = false;

private:
    void update() override;

    UtensilLook look_;
    Ref<Widget> body_, flame_, bits_, fried_, stirrer_;
    Ref<PictureBox> liquid_;
    Ref<ParticleView> drops_, steam_;
    Ref<SoundSource> noise_;
    Color raw_, cooked_;
    float vigour_ = 0, turn_ = 0, untilSplash_ = 0;
};

}  // namespace rz::cooking
