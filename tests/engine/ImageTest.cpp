#include <gmock/gmock.h>

#include "engine/render/Image.h"

namespace rz {
namespace {

/// An image whose red channel holds the given values, row after row, and whose other channels are constant.
Image redImage(IVec2 size, std::vector<int> reds) {
    Image image(size);
    for (std::size_t i = 0; i < reds.size(); ++i) image.pixels[i] = {std::uint8_t(reds[i]), 7, 0, 255};
    return image;
}

std::vector<int> redsOf(const Image& image) {
    std::vector<int> reds;
    for (const Image::Pixel& pixel : image.pixels) reds.push_back(pixel.r);
    return reds;
}

TEST(Image, EachMipmapLevelBlendsItsSourceAtThePixelsMiddles) {
    struct Case {
        IVec2 size;
        std::vector<int> reds;
        IVec2 halfSize;
        std::vector<int> halfReds;
    } cases[] = {
        // even sides: each pixel is the rounded average of its two by two
        {{4, 2}, {0, 100, 200, 200, 40, 61, 0, 255}, {2, 1}, {50, 164}},
        // an odd side is read at the middle of its three, and a side of one stays one
        {{3, 1}, {10, 90, 250}, {1, 1}, {90}},
        {{1, 1}, {33}, {1, 1}, {33}},
        {{1, 2}, {20, 40}, {1, 1}, {30}},
    };
    for (const Case& c : cases) {
        const Image half = redImage(c.size, c.reds).halved();
        EXPECT_EQ(half.size, c.halfSize);
        EXPECT_EQ(redsOf(half), c.halfReds) << c.size.x << "x" << c.size.y;
        for (const Image::Pixel& pixel : half.pixels) EXPECT_EQ(pixel.g + pixel.a, 7 + 255);
    }
}

}  // namespace
}  // namespace rz

namespace rz {
namespace {

TEST(ImageTest, AJpegReadsBackAsNearlyThePictureItWasMadeFrom) {
    Image sky({64, 32});
    for (int y = 0; y < sky.size.y; ++y)
        for (int x = 0; x < sky.size.x; ++x) sky.at(x, y) = {std::uint8_t(4 * x), std::uint8_t(8 * y), 200, 255};
    const auto read = Image::decode(sky.encodeJpeg(88));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size, sky.size);
    int worst = 0;
    for (std::size_t i = 0; i < sky.pixels.size(); ++i)
        worst =
            std::max({worst, std::abs(read->pixels[i].r - sky.pixels[i].r),
                      std::abs(read->pixels[i].g - sky.pixels[i].g), std::abs(read->pixels[i].b - sky.pixels[i].b)});
    EXPECT_LE(worst, 12);
}

}  // namespace
}  // namespace rz
