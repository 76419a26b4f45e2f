/*
 * Sends pictures through encodeFewColours and back through Image::decode, and compares the pixels
 * with the source. One picture just fits the colour limit and must return unchanged. The other has
 * far more colours than allowed and must stay near the source at under half its usual PNG size.
 */
#include <set>

#include <gtest/gtest.h>

#include "playtest/FewColours.h"

namespace rz::playtest {
namespace {

std::set<std::tuple<int, int, int>> coloursOf(const Image& image) {
    std::set<std::tuple<int, int, int>> colours;
    for (const Image::Pixel& p : image.pixels) colours.insert({p.r, p.g, p.b});
    return colours;
}

TEST(FewColoursTest, APictureWithNoMoreColoursThanAllowedComesBackExactly) {
    Image flag({40, 30});
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            flag.at(x, y) = y < 15 ? Image::Pixel{220, 20, 40, 255} : Image::Pixel{250, 250, 250, 255};
    // This pixel brings in the third colour, exactly the limit of 3, so a colour that only one of
    // 1200 pixels has must survive.
    flag.at(3, 3) = {0, 0, 0, 255};

    const auto read = Image::decode(encodeFewColours(flag, 3));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size, flag.size);
    for (std::size_t i = 0; i < flag.pixels.size(); ++i)
        EXPECT_EQ(std::tie(read->pixels[i].r, read->pixels[i].g, read->pixels[i].b, read->pixels[i].a),
                  std::tie(flag.pixels[i].r, flag.pixels[i].g, flag.pixels[i].b, flag.pixels[i].a));
}

TEST(FewColoursTest, ASmoothPictureKeepsItsLookInFewerColoursAndFewerBytes) {
    Image sky({256, 128});
    // Red and green differ from pixel to pixel, which makes 256 * 128 = 32768 colours for a limit
    // of 64.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) sky.at(x, y) = {std::uint8_t(x), std::uint8_t(2 * y), std::uint8_t(255 - x), 128};

    const Bytes png = encodeFewColours(sky, 64);
    const auto read = Image::decode(png);
    ASSERT_TRUE(read);
    EXPECT_LE(coloursOf(*read).size(), 64u);
    EXPECT_LT(png.size(), sky.encodePng().size() / 2);
    int worst = 0;
    for (std::size_t i = 0; i < sky.pixels.size(); ++i) {
        worst =
            std::max({worst, std::abs(read->pixels[i].r - sky.pixels[i].r),
                      std::abs(read->pixels[i].g - sky.pixels[i].g), std::abs(read->pixels[i].b - sky.pixels[i].b)});
        EXPECT_EQ(read->pixels[i].a, 255) << "alpha is dropped";
    }
    EXPECT_LE(worst, 40);
}

}  // namespace
}  // namespace rz::playtest
