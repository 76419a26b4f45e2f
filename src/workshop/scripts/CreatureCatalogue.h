#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/PictureBox.h"

namespace rz::workshop {

/// A sample client of a web catalogue of creatures: it shows a random one with its name and types.
class CreatureCatalogue : public Component {
public:
    Ref<PictureBox> picture;
    Ref<Label> name, number;
    /// Each on a plate of its own, which shows only while it names a type.
    std::vector<Ref<Label>> types;

    void ShowRandomCreature();

private:
    void start() override { showBlank("", ""); }
    void showBlank(std::string nameText, std::string numberText);
    Routine fetch(int index);

    RoutineHandle fetching_;
};

}  // namespace rz::workshop
