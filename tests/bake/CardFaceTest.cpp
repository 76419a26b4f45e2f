/*
 * Checks the stars on racing cards against small made-up tables, handed to cardFaces through a
 * function in place of files. First it reads the tiers, then it expects exceptions that speak of
 * the rarity.
 */
#include <gmock/gmock.h>

#include "bake/card/CardFace.h"

namespace rz::bake {
namespace {

using testing::HasSubstr;

/// The racing tables with one power-up and one special of the given rarities.
TableReader racingTables(std::string_view powerUpRarity, std::string_view specialName) {
    // The copies are views, not text, so the strings passed in must outlive the reader; the
    // literals used here do.
    return [=](const std::string& file) {
        if (file == "garage/cars.json") return Json::parse("[]");
        if (file == "garage/progress.json") return Json::parse(fmt::format(R"({{"specials": ["{}"]}})", specialName));
        return Json::parse(fmt::format(R"([{{"nama": "Topan", "fungsi": "SPEED", "rarity": "{}"}}])", powerUpRarity));
    };
}

TEST(CardFace, ARacingCardHasTheStarsOfItsRarityAndAnUnknownOneStopsTheBake) {
    const auto faces = cardFaces("racing", racingTables("rare", "SUPER_MAMA_ultimate"));
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].tier, 2);
    EXPECT_EQ(faces[1].tier, 3);

    // The first pair has the odd word in the power-up table, the second at the end of the
    // special's name.
    for (const auto& [powerUp, special] : {std::pair{"epic", "SUPER_PAPA_normal"}, {"normal", "SUPER_PAPA_gold"}}) {
        try {
            cardFaces("racing", racingTables(powerUp, special));
            ADD_FAILURE() << powerUp << " " << special;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("rarity")) << powerUp << " " << special;
        }
    }
}

}  // namespace
}  // namespace rz::bake
