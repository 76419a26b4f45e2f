/*
 * Pairs each card's picture file with its tracking target, read from the baked pack under the id
 * that precedes the first "-" in the file's name.
 */
#include "card_benchmark/Deck.h"

#include "engine/content/Pack.h"
#include "engine/core/Text.h"
#include "engine/storage/Folders.h"

namespace rz::card_benchmark {

Deck::Deck(const std::string& world) {
    for (const auto& file : std::filesystem::directory_iterator(Folders::baked().parent_path() / "cards" / world))
        files.push_back(file.path());
    // Directory order is unspecified; sorting gives every card the same number in each run.
    std::ranges::sort(files);

    Pack pack(Folders::baked() / (world + ".pack"));
    for (const Path& file : files) {
        const std::string id = split(file.filename().string(), '-').front();
        targets.push_back(
            fromBinary<CardTarget>(pack.read(fmt::format("{}/cards/{}{}", world, id, CardTarget::ending))));
    }
}

}  // namespace rz::card_benchmark
