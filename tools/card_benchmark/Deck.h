#pragma once

#include "device/tracking/CardTarget.h"
#include "engine/storage/Files.h"

namespace rz::card_benchmark {

/// A world's printable cards, each beside what the tracker knows of it.
struct Deck {
    /// Reads those of "castle" or "racing" from the build folder.
    explicit Deck(const std::string& world);

    std::vector<Path> files;
    std::vector<CardTarget> targets;

    int size() const { return int(files.size()); }
    Image picture(int card) const { return Image::decode(readFile(files.at(card)).value()).value(); }
};

}  // namespace rz::card_benchmark
