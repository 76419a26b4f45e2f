/*
 * Turns the game's tables into card faces, one function per kind of card and one per world to put
 * them in order. That order is the contract: a castle face is matched to its scan record by
 * position, and a racing face gets its marker id from its position. The builders leave some fields
 * empty, which number and racingFaces fill in once the whole list is known.
 */
#include "bake/card/CardFace.h"

#include <array>

#include "engine/core/Text.h"
#include "records/VrumboPlayerData.h"
#include "records/cards/CastleCards.h"
#include "records/racing/Garage.h"
#include "records/racing/PowerUps.h"

namespace rz::bake {
namespace {

// "castle/cast/fox/sit" becomes "castle/cast/fox.model.json#castle/cast/fox/sit": the source is
// the path up to the last slash, the picture the whole of it.
std::string portrait(const std::string& picture) {
    return fmt::format("{}.model.json#{}", picture.substr(0, picture.rfind('/')), picture);
}

// Numbers the first `count` faces from 1, so there have to be at least that many.
void number(std::vector<CardFace>& faces, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) faces[i].number = fmt::format("{}/{}", i + 1, count);
}

// --- The castle

CardFace castleCard(const ScanVariabelScript& record, const CastleCardTable::Character& character,
                    const CastleCardTable::Card& card) {
    // Rarities 0 and 1 give one star, 2 and 3 give two, 4 and 5 give three. A higher one would run
    // past the three words below.
    const int tier = int(record.MarkerRarity) / 2 + 1;
    CardFace face{record.asset(), "castle", character.look, character.name,
                  card.title,     "",       tier,           portrait("castle/cast/" + card.picture)};
    face.facts[0] = {"red-heart", fmt::format("HP +{}", record.petMaxHP)};
    face.facts[1] = {"glowing-star", fmt::format("EXP +{}", record.petExp)};
    // Pets keep the two facts above; for every other type both are overwritten.
    if (record.MarkerType == enumMarkerType::Pet) return face;

    face.facts[0] = {"crown", std::array{"Normal", "Rare", "Ultimate"}[tier - 1]};
    face.facts[1] = {"sparkles", record.MarkerType == enumMarkerType::Fairy    ? "Siap membantu"
                                 : record.MarkerType == enumMarkerType::Knight ? "Makin kuat"
                                                                               : "Sihir melemah"};
    return face;
}

CardFace packaging(const ScanVariabelScript& record, const CastleCardTable& table) {
    // A record beyond the characters' cards needs a packaging under its marker id, or the lookup
    // throws.
    const CastleCardTable::Packaging& pack = table.packagings.at(record.MarkerID);
    const bool ofPet = record.MarkerType == enumMarkerType::Pet;
    return {
        .asset = record.asset(),
        .layout = "packaging",
        .look = split(pack.picture, '/').front(),
        .name = ofPet ? record.PetName : "Kejutan",
        .title = pack.title,
        .tier = 2,
        .figure = portrait("castle/cast/" + pack.picture),
        .facts = {{pack.snack, ofPet ? fmt::format("Scan dan temui {}!", record.PetName) : "Ksatria atau Penyihir?"},
                  {}}};
}

std::vector<CardFace> castleFaces(const TableReader& read) {
    const auto table = fromJson<CastleCardTable>(read("cards/castle.json"));
    const auto records = table.scanRecords();
    std::vector<CardFace> faces;
    // faces.size() is the index of the next record, so scanRecords has to list the cards in this
    // same nested order, with the packagings behind them.
    for (const auto& character : table.characters)
        for (const auto& card : character.cards) faces.push_back(castleCard(records[faces.size()], character, card));
    // Called before the packagings are added, which keeps them out of the count and without a
    // number: 40 cards and 3 packagings give "1/40" to "40/40".
    number(faces, faces.size());
    while (faces.size() < records.size()) faces.push_back(packaging(records[faces.size()], table));
    return faces;
}

// --- The racing world

/// A printed card has one to three stars, so a rarity word that the game doesn't know stops the bake.
int printedTier(std::string_view rarity, std::string_view card) {
    const int tier = rarityTier(rarity);
    if (tier == 0) fail("the card {} has no rarity the game knows: \"{}\"", card, rarity);
    return tier;
}

/// The fastest car of an era has three stars, and the next three have two.
int tierOf(const CarInfo& car, const std::vector<CarInfo>& cars) {
    // Top speeds of 9, 8, 7, 6 and 5 in one era have 0 to 4 faster cars and get 3, 2, 2, 2 and 1
    // stars. Cars that tie for the fastest all get three, as only a strictly higher speed counts.
    const auto faster = std::ranges::count_if(
        cars, [&](const auto& other) { return other.era == car.era && other.MaxSpeed > car.MaxSpeed; });
    return faster == 0 ? 3 : faster <= 3 ? 2 : 1;
}

CardFace carCard(const CarInfo& car, int tier) {
    // The asset, layout and number are still empty here, as in the two builders below; racingFaces
    // sets them.
    return {.look = car.era,
            .name = car.shownName(),
            .title = "Mobil Era " + split(car.name, '_').back(),
            .tier = tier,
            .figure = portrait(car.portrait()),
            .facts = {{"high-voltage", fmt::format("Laju {:.0f}", car.MaxSpeed * 100)},
                      {"cyclone", fmt::format("Lincah {:.0f}", car.CarRotationSpeed * 100)}}};
}

CardFace powerUpCard(const statPU& powerUp) {
    // Built for every power-up, but not shown for "IMUNE", which has no percentage on its card.
    const std::string effect = fmt::format("{} +{}%", powerUp.fungsi == "SPEED" ? "Laju" : "Lincah", powerUp.value);
    return {.look = powerUp.fungsi,
            .name = powerUp.nama,
            .title = "Power Up",
            .tier = printedTier(powerUp.rarity, powerUp.nama),
            .figure = powerUp.icon,
            .facts = {{"sparkles", powerUp.fungsi == "IMUNE" ? "Kebal" : effect},
                      {"stopwatch", fmt::format("{} detik", powerUp.durasi)}}};
}

CardFace specialCard(const std::string& marker) {
    const auto parts = split(marker, '_');
    // A marker has at least three parts: "SUPER_PAPA_X" gives the look "PAPA", the name "SUPER
    // PAPA" and the rarity word "X". The checked access here also covers the plain parts[0] and
    // parts[1] below. Any second part other than "PAPA" makes a Mama card.
    const bool papa = parts.at(1) == "PAPA";
    return {.look = parts[1],
            .name = parts[0] + " " + parts[1],
            .title = papa ? "Papa ambil alih kemudi!" : "Mama beri petunjuk!",
            .tier = printedTier(parts.at(2), marker),
            .figure = papa ? "racing/vrumbo/super-papa" : "racing/vrumbo/super-mama",
            .facts = {{"sparkles", "Spesial"}, {"sun", "Sekali sehari"}}};
}

std::vector<CardFace> racingFaces(const TableReader& read) {
    std::vector<CardFace> faces;
    const auto cars = fromJson<std::vector<CarInfo>>(read("garage/cars.json"));
    // Cars, then power-ups, then specials: with 20 cars the first power-up is marker 20. One more
    // car would shift every later card to another asset, and so to another pattern, since the
    // asset is the pattern's seed.
    for (const auto& car : cars) faces.push_back(carCard(car, tierOf(car, cars)));
    for (const auto& powerUp : fromJson<std::vector<statPU>>(read("racing/rules/power_ups.json")))
        faces.push_back(powerUpCard(powerUp));
    for (const auto& special : fromJson<std::vector<std::string>>(read("garage/progress.json")["specials"]))
        faces.push_back(specialCard(special));

    number(faces, faces.size());
    // Marker ids start at 0 and printed numbers at 1, so "racing/cards/0" carries "1/" and the
    // count.
    for (int marker = 0; CardFace & face : faces) {
        face.asset = fmt::format("racing/cards/{}", marker++);
        face.layout = "racing";
    }
    return faces;
}

}  // namespace

std::string CardFace::file() const {
    // "racing/cards/7" named "Super Mama" gives "racing/7-super-mama.png". The cast below is
    // needed because tolower is undefined for negative char values.
    std::string slug = replaced(name, " ", "-");
    for (char& letter : slug) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return fmt::format("{}-{}.png", replaced(asset, "/cards/", "/"), slug);
}

std::vector<CardFace> cardFaces(std::string_view world, const TableReader& read) {
    // Any world but "castle" is taken for racing.
    return world == "castle" ? castleFaces(read) : racingFaces(read);
}

}  // namespace rz::bake
