#pragma once

#include "racing_ui/carousel/Menu.h"

namespace rz::racing {

/// How a car, a power-up or a special looks wherever the hub or a scan shows it.
struct Card {
    std::string id;  ///< as in the store's `unlockByCode`: the marker's name, or a power-up's number
    std::string title;
    std::string picture;
    Color color;  ///< of its era or its rarity
    bool owned = false;
};

Card cardOfMarker(int marker);
/// A plain card for a name that no marker has.
Card cardOf(const std::string& markerName);

/// Fills `parent` with the card's face: grey and padlocked unless it is owned.
void dressAsCard(Widget& parent, const Card& card);

/// The carousel along the bottom of a page, on its strip of road.
Carousel::Menu& addCardCarousel(Widget& page, std::string name);
void addCard(Carousel::Menu& carousel, const Card& card);

}  // namespace rz::racing
