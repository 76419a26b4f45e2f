/*
 * Short helpers that set up a scene's canvas and add common widgets to a parent, with a number
 * formatter beside them. The widget helpers return a reference to what they add, so callers can
 * style it further.
 */
#include "widgets/Basics.h"

namespace rz {

Canvas& addScreen(Node& scene, const Theme& theme, Orientation orientation) {
    useTheme(theme);
    screen().orientation = orientation;
    // A landscape scene gets an empty picture, which also clears the surround a portrait scene
    // left behind.
    screen().surround = orientation == Orientation::Portrait ? theme.surround : PictureRef();
    return scene.make<Canvas>("Canvas");
}

PictureBox& addBackdrop(Widget& parent, PictureRef picture) {
    return parent.add<PictureBox>("backdrop", centered({}, picture->size()), picture);
}

PictureBox& addPicture(Widget& parent, Layout place, PictureRef picture, Color tint) {
    return parent.add<PictureBox>("picture", place, std::move(picture), tint);
}

Label& addLabel(Widget& parent, Layout place, std::string text, TextStyle style) {
    return parent.add<Label>("label", place, std::move(text), style);
}

Plate& addPlate(Widget& parent, Layout place, PlateStyle style) { return parent.add<Plate>("plate", place, style); }

Grid& addGrid(Widget& parent, Layout place, int columns, Vec2 cell, Vec2 gap) {
    return parent.add<Grid>("grid", place, columns, cell, gap);
}

// The text size is 52% of the height in `place`, so that height must be set. The label is
// returned, not the ribbon.
Label& addRibbon(Widget& parent, Layout place, std::string title) {
    Plate& ribbon = addPlate(parent, place, buttonPlate(theme().frame));
    return addLabel(ribbon, fill({26, 8}, {0, 4}), std::move(title), outlinedText(place.size.y * 0.52f).onOneLine());
}

Label& addPill(Widget& parent, Layout place, PictureRef icon, std::string text) {
    Plate& pill = addPlate(parent, place, pillPlate());
    const float height = place.size.y;
    addPicture(pill, at(Anchor::Left, {height * 0.12f, 0}, Vec2(height * 0.8f)), std::move(icon));
    // At a height of 50 the icon spans 6 to 46. The text has margins of 35 shifted right by 18, so
    // it starts at 53.
    return addLabel(pill, fill({height * 0.7f, 4}, {height * 0.36f, 0}), std::move(text),
                    {.size = height * 0.46f, .align = Anchor::Left, .wraps = false});
}

std::string withThousands(long number) {
    std::string text = std::to_string(number);
    // Dots go in from the right: 1234567 gets them at 4 and 1, giving 1.234.567. For a negative
    // number the bound is 1, so -123456 becomes -123.456 with no dot after the sign.
    for (auto at = std::ssize(text) - 3; at > (number < 0); at -= 3) text.insert(at, ".");
    return text;
}

}  // namespace rz
