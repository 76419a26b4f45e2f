/*
 * Turns a marker number, or a marker's name, into a Card and draws that card on a widget. Marker
 * numbers fall into three consecutive ranges, cars, power-ups and specials, and each range has its
 * own builder, which also looks up ownership in the SavedScripts lists. dressAsCard paints the
 * result, and addCard does so on a new item of a carousel made by addCardCarousel.
 */
#include "racing_ui/hub/Cards.h"

#include "engine/core/Text.h"
#include "racing/garage/Era.h"
#include "racing/race/PowerUpStat.h"
#include "racing/store/Markers.h"
#include "widgets/Basics.h"

namespace rz::racing {
namespace {

template <class T>
bool holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

Color colorOfRarity(std::string_view rarity) {
    return rarity == "ultimate" ? palette::gold : rarity == "rare" ? palette::purple : palette::sky;
}

Card carCard(const CarInfo& car) {
    return {car.name, car.shownName(), car.portrait(), std::ranges::find(eras(), car.era, &Era::look)->color,
            holds(SavedScripts::carList, car.name)};
}

// The id is the bare number as text, so power-up 3 has the id "3", while powerupList is searched
// for the int.
Card powerUpCard(int number) {
    const statPU& powerUp = listDeskripsiPowerUp().at(number);
    return {std::to_string(number), powerUp.nama, powerUp.icon, colorOfRarity(powerUp.rarity),
            holds(SavedScripts::powerupList, number)};
}

// Needs at least three words joined by underscores, as at() throws otherwise. A name like
// SUPER_PAPA_rare would give the title "SUPER PAPA rare", the papa picture and purple.
Card specialCard(const std::string& name) {
    const std::vector<std::string> words = split(name, '_');
    return {name, fmt::format("{} {} {}", words.at(0), words.at(1), words.at(2)),
            contains(name, "PAPA") ? "racing/vrumbo/super-papa" : "racing/vrumbo/super-mama",
            colorOfRarity(words.at(2)), holds(SavedScripts::specialList, name)};
}

}  // namespace

// Tests the ranges from the top down. A power-up's number counts from the start of its range, so
// firstPowerUpMarker itself is number 0; cars and specials use the marker as it is.
Card cardOfMarker(int marker) {
    if (marker >= firstSpecialMarker) return specialCard(urutanMarker().at(marker));
    return marker >= firstPowerUpMarker ? powerUpCard(marker - firstPowerUpMarker) : carCard(allCars().at(marker));
}

Card cardOf(const std::string& markerName) {
    const auto marker = markerNumber(markerName);
    return marker ? cardOfMarker(*marker) : Card{markerName, markerName, "prop/red-question-mark", palette::slate};
}

void dressAsCard(Widget& parent, const Card& card) {
    Plate& face = addPlate(parent, fill(), cardPlate(card.owned ? card.color : palette::slate));
    addPicture(face, {Anchor::Top, {0, -5}, {}, {0.9f, 0.76f}}, "fx/glow", white.withAlpha(card.owned ? 1 : 0.4f));
    // A prop has no margin of its own.
    const Vec2 share = card.picture.starts_with("prop") ? Vec2{0.7f, 0.54f} : Vec2{1.04f, 0.74f};
    addPicture(face, {Anchor::Center, {0, 14}, {}, share}, card.picture).grey = !card.owned;
    addLabel(face, {Anchor::Bottom, {0, 13}, {-20, 0}, {1, 0.2f}}, card.title, outlinedText(24).onOneLine());
    if (!card.owned) parent.add<PictureBox>("lock", Layout{Anchor::TopRight, {2, 4}, {}, Vec2(0.3f)}, "prop/locked");
}

// The kerb reaches from height 142 to 166 and so covers the road's upper edge at 150. On a page
// 1280 wide the carousel runs from 20 to 980, which leaves 300 free on the right.
Carousel::Menu& addCardCarousel(Widget& page, std::string name) {
    page.add<ColorBox>("road", band(Anchor::Bottom, 0, 150), palette::navy.withAlpha(0.8f));
    page.add<PictureBox>("kerb", at(Anchor::Bottom, {0, 142}, {1600, 24}), "racing/hub/chequers");
    return Carousel::addMenu(
        page, std::move(name), {Anchor::BottomLeft, {20, 4}, {-320, 170}, {1, 0}},
        {.itemSize = {128, 118}, .distanceBetweenMenus = 0.5f, .centreOffset = 0.5f, .menuItemAngle = 30});
}

void addCard(Carousel::Menu& carousel, const Card& card) { dressAsCard(carousel.addItem(card.id), card); }

}  // namespace rz::racing
