#pragma once

#include "bake/Job.h"

namespace rz::bake {

/// The entries under this name are the printable cards, which go into no pack.
inline constexpr std::string_view printPrefix = "print/";

/// One source a card, "castle/cards/12@DIGEST.card". No such file exists: the digest is of what the tables put on the
/// card, so a change to a table bakes only the cards that show it.
std::vector<std::string> cardSources(const Path& content);

/// Makes the card's printable picture, a small one for the game, and the tracker's description of it.
void bakeCard(Job& job);

/// The project's files whose change makes a baked card stale.
std::vector<std::string> cardCode();

}  // namespace rz::bake
