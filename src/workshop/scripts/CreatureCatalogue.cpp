/*
 * Picks a random number, blanks the display and fetches the matching entry, then its picture. The
 * widgets are filled only after both have arrived, so a failure on the way leaves the number and
 * the loading text in place. A new request stops the one before it.
 */
#include "workshop/scripts/CreatureCatalogue.h"

#include <cctype>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "shell/backend/Fetch.h"

namespace rz::workshop {
namespace {

constexpr int lastCreature = 807;

struct Creature {
    struct Sprites {
        std::string front_default;
        RZ_FIELDS(front_default)
    };
    struct Type {
        std::string name;
        RZ_FIELDS(name)
    };
    struct Slot {
        Type type;
        RZ_FIELDS(type)
    };
    std::string name;
    Sprites sprites;
    std::vector<Slot> types;
    RZ_FIELDS(name, sprites, types)
};

std::string capitalised(std::string word) {
    // The cast matters because toupper is undefined for negative values, which a plain char may
    // hold.
    if (!word.empty()) word.front() = char(std::toupper(static_cast<unsigned char>(word.front())));
    return word;
}

void showType(Label& label, std::string text) {
    // The parent is the label's plate, so an empty text hides the plate as well.
    label.parent()->show(!text.empty());
    label.setText(std::move(text));
}

PictureRef blackPicture() {
    Image image({1, 1});
    image.at(0, 0) = {0, 0, 0, 255};
    return PictureRef(std::move(image));
}

/// Pictures are drawn smoothed, so each pixel of a small one becomes a block to keep its edges.
PictureRef withHardPixels(const Picture& picture) {
    constexpr int wantedSide = 512;
    const Image small = picture.pixels();
    // Whole-number division keeps the blocks square and even: a picture 96 wide gets blocks of 5
    // and becomes 480 wide. One larger than 512 would get 0, so the minimum of 1 keeps its size.
    const int block = std::max(1, wantedSide / std::max(small.size.x, small.size.y));
    Image large(small.size * block);
    for (int y = 0; y < large.size.y; ++y)
        for (int x = 0; x < large.size.x; ++x) large.at(x, y) = small.at(x / block, y / block);
    return PictureRef(std::move(large));
}

}  // namespace

void CreatureCatalogue::ShowRandomCreature() {
    const int index = rng().between(1, lastCreature);
    showBlank(" Loading . . .", fmt::format("#{}", index));
    // A slow earlier answer must not appear under the new number.
    fetching_.stop();
    fetching_ = run(fetch(index));
}

void CreatureCatalogue::showBlank(std::string nameText, std::string numberText) {
    picture->picture = blackPicture();
    name->setText(std::move(nameText));
    number->setText(std::move(numberText));
    // Clears the types of the previous creature, as fetch() fills only as many as the new one has.
    for (const Ref<Label>& type : types) showType(*type, "");
}

Routine CreatureCatalogue::fetch(int index) {
    const HttpReply reply = co_await http().get(fmt::format("{}pokemon/{}", address::creatures(), index));
    if (reply.failed()) co_return log::warning("{}", reply.error);
    const auto creature = tryFromJson<Creature>(reply.text);
    if (!creature) co_return log::warning("The entry of creature {} cannot be read", index);
    const PictureRef portrait = co_await backend::fetchPicture(creature->sprites.front_default);
    if (!portrait) co_return;

    picture->picture = withHardPixels(*portrait);
    name->setText(capitalised(creature->name));
    playSound("sound/sparkle");
    // Stops at the shorter list: types beyond the available labels are left out, and spare labels
    // stay hidden.
    for (std::size_t i = 0; i < std::min(types.size(), creature->types.size()); ++i)
        showType(*types[i], capitalised(creature->types[i].type.name));
}

}  // namespace rz::workshop
