#pragma once

#include "minigames/cooking/ListMenu.h"
#include "widgets/Popup.h"

namespace rz::cooking {

/// The nine dishes, a row for each tier, over the shelf of ingredients.
class RecipePage : public Widget {
public:
    RecipePage(int tier, std::function<void(int dish)> onSelect);
};

/// A pop-up about one dish: its picture, a line of text, and what it takes.
class DishCard : public Popup {
public:
    explicit DishCard(std::string title);

    /// An ingredient of which there is too little is marked, with the amount that there is.
    void open(const ListMenu& recipe, std::string text);

private:
    Ref<PictureBox> picture_;
    Ref<Label> text_;
    Ref<Grid> needs_;
};

}  // namespace rz::cooking
