/*
 * Boils a picture of a card down to corner features and a small band-passed pattern, both cut from
 * one grey picture and both limited by the own-area mask resized to match.
 */
#include "device/tracking/CardTarget.h"

#include <opencv2/imgproc.hpp>

#include "device/tracking/Vision.h"

namespace rz {
namespace {

constexpr int featuresPerCard = 600;
/// Features are taken at about the size that a card has in the camera, and with about its softness.
constexpr int seenWidth = 190;
constexpr double seenBlur = 0.7;
constexpr int patternWidth = 63;

}  // namespace

CardTarget describeCard(const Image& card, const Image& ownArea) {
    const cv::Mat grey = vision::greyOf(card);
    cv::Mat own;
    cv::extractChannel(vision::rgbaOf(ownArea), own, 3);
    const auto sizeAt = [&](int width) { return cv::Size(width, cvRound(double(width) * grey.rows / grey.cols)); };
    // Resizing blends the mask's edges, so the comparison makes it two-valued again, 255 or 0.
    const auto ownAt = [&](int width) -> cv::Mat { return vision::resized(own, sizeAt(width)) > 127; };

    CardTarget target;
    cv::Mat seen = vision::resized(grey, sizeAt(seenWidth));
    cv::GaussianBlur(seen, seen, {}, seenBlur);
    target.features = vision::findFeatures(seen, featuresPerCard, ownAt(seenWidth));
    // Half a pixel leads to the pixel's centre. Both axes are divided by the width: at 190 wide, x
    // = 189 becomes (189.5 - 95) / 190, about 0.497.
    for (Feature& feature : target.features)
        feature.place = (feature.place + 0.5f - Vec2(seen.cols, seen.rows) / 2.f) / float(seenWidth);

    cv::Mat pattern;
    // The conversion to signed bytes rounds and saturates, so strong contrasts stop at -128 and
    // 127.
    vision::bandPassed(vision::resized(grey, sizeAt(patternWidth))).convertTo(pattern, CV_8S);
    pattern.setTo(0, ~ownAt(patternWidth));
    target.patternSize = {pattern.cols, pattern.rows};
    target.pattern.assign(pattern.begin<std::int8_t>(), pattern.end<std::int8_t>());
    return target;
}

}  // namespace rz
