/*
 * Makes a synthetic camera frame in three layers: a room of random shapes, the card in perspective
 * over it, and then blur, uneven light and noise over both. The steps draw through OpenCV views of
 * the frame's own pixels, so they must never swap those for a new buffer. All chance comes from
 * the caller's `Random`, so a seed repeats its frames.
 */
#include "card_benchmark/Snapshot.h"

#include <opencv2/imgproc.hpp>

#include "device/tracking/Vision.h"

namespace rz::card_benchmark {
namespace {

constexpr IVec2 frameSize{640, 480};
constexpr int thingsInRoom = 120;

void drawRoom(cv::Mat& frame, Random& random) {
    const auto color = [&] { return cv::Scalar(random.below(256), random.below(256), random.below(256), 255); };
    // Assigning a scalar fills the pixels that the matrix already refers to, so the drawing ends
    // up in the frame's image.
    frame = color();
    for (int i = 0; i < thingsInRoom; ++i) {
        const cv::Point at{random.below(frame.cols), random.below(frame.rows)};
        const cv::Point to = at + cv::Point{random.between(-110, 110), random.between(-110, 110)};
        const cv::Scalar paint = color();
        const int size = random.between(1, 5);
        if (i % 4 == 0) cv::rectangle(frame, at, to, paint, cv::FILLED);
        if (i % 4 == 1) cv::circle(frame, at, size * 8, paint, cv::FILLED, cv::LINE_AA);
        if (i % 4 == 2) cv::line(frame, at, to, paint, size, cv::LINE_AA);
        if (i % 4 == 3)
            cv::putText(frame, std::to_string(random.below(9999)), at, 0, size * 0.3, paint, 2, cv::LINE_AA);
    }
}

void drawCard(cv::Mat& frame, float focalLength, const Image& card, const Holding& holding) {
    // The card is first reduced to 1.3 times its final height, as warping straight from a large
    // picture would skip pixels and flicker. For 240 pixels on screen, a card 1000 high becomes
    // 312.
    const float pixelsHigh = holding.height * float(frame.rows), shrink = 1.3f * pixelsHigh / float(card.size.y);
    const cv::Mat small = vision::resized(vision::rgbaOf(card), {int(card.size.x * shrink), int(card.size.y * shrink)});

    // In pixels, with y downward and the card one focal length away.
    const Vec2 half = Vec2(card.size) / float(card.size.y) * pixelsHigh / 2.f, middle = Vec2(frameSize) / 2.f;
    // The room left is half the frame less half the card's diagonal, so a flat card stays in view
    // however it is turned. With half sizes of 85 and 120 the diagonal takes 147, leaving 173
    // sideways and 93 up or down. A card too big for that stays in the middle.
    const Vec3 center(holding.offset * glm::max(middle - glm::length(half), 0.f), focalLength);
    const Quat rotation = turnAbout(axis::forward, holding.turn) *
                          turnAbout(turnAbout(axis::forward, holding.tiltAxis) * axis::right, -holding.tilt);
    std::vector<cv::Point2f> from, to;
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec3 point = center + rotation * Vec3((2.f * corner - 1.f) * half, 0);
        // At a depth of one focal length the factor is 1, so an untilted card has exactly the
        // height asked for.
        const Vec2 pixel = middle + Vec2(point) * focalLength / point.z;
        from.emplace_back(corner.x * float(small.cols), corner.y * float(small.rows));
        to.emplace_back(pixel.x, pixel.y);
    }
    cv::Mat warped, alpha;
    cv::warpPerspective(small, warped, cv::getPerspectiveTransform(from, to), frame.size());
    cv::extractChannel(warped, alpha, 3);
    // Warping leaves zero alpha outside the card and blends its edge with that. The threshold
    // drops those blended pixels, which would otherwise form a dark rim.
    warped.copyTo(frame, alpha > 200);
}

void spoil(Image& image, Random& random) {
    cv::Mat frame = vision::rgbaOf(image);
    cv::GaussianBlur(frame, frame, {}, random.uniform(0.5f, 1.4f));
    const float light = random.uniform(0.6f, 1.05f), haze = random.uniform(0, 25), grain = random.uniform(2, 8);
    const Vec2 slope{random.uniform(-0.3f, 0.3f), random.uniform(-0.3f, 0.3f)};
    cv::RNG noise(random.next());
    for (int y = 0; y < image.size.y; ++y)
        for (int x = 0; x < image.size.x; ++x) {
            Image::Pixel& p = image.at(x, y);
            // The slope is measured from the frame's middle, where the gain is just `light`. A
            // slope of 0.3 both ways takes 0.3 off at the top left corner.
            const float gain = light + glm::dot(slope, Vec2(x, y) / Vec2(frameSize) - 0.5f);
            const float added = haze + float(noise.gaussian(grain));
            const auto seen = [&](std::uint8_t value) { return cv::saturate_cast<std::uint8_t>(value * gain + added); };
            p = {seen(p.r), seen(p.g), seen(p.b), 255};
        }
}

}  // namespace

Holding Holding::atRandom(Random& random, Vec2 heights) {
    return {random.uniform(heights.x, heights.y), random.uniform(0, 360), random.uniform(0, 35), random.uniform(0, 360),
            Vec2{random.uniform(-1, 1), random.uniform(-1, 1)}};
}

CameraFrame snapshot(const Image* card, const Holding& holding, Random& random) {
    CameraFrame frame = CameraFrame::of(Image(frameSize), true);
    cv::Mat pixels = vision::rgbaOf(frame.image);
    drawRoom(pixels, random);
    if (card) drawCard(pixels, frame.focalLength, *card, holding);
    spoil(frame.image, random);
    return frame;
}

}  // namespace rz::card_benchmark
