#pragma once

#include "castle/pets/NeedBars.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/PictureBox.h"

namespace rz::castle {

/// A card for each pet that the family owns, with its needs and level as the record has them.
class ActivePetManager : public Grid {
public:
    ActivePetManager();

    void ActivateListAvatar();
    void ChangeStatus();

private:
    void onEnable() override { ActivateListAvatar(); }
    void update() override { ChangeStatus(); }

    struct Avatar {
        Ref<Widget> card;
        Ref<PictureBox> face;
        Ref<NeedBars> bars;
        Ref<Label> level;
    };
    std::vector<Avatar> ListAvatarPet;
};

}  // namespace rz::castle
