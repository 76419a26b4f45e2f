/*
 * Wraps the OpenCV steps that turn pictures into grey, resized, feature and band-passed form.
 */
#include "device/tracking/Vision.h"

#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

namespace rz::vision {

cv::Mat rgbaOf(const Image& image) {
    // The game has its own use for the other cores.
    [[maybe_unused]] static const bool singleThreaded = (cv::setNumThreads(0), true);
    // Only a view: the image must outlive it, and nothing may write through it, since the const is
    // cast away.
    return {image.size.y, image.size.x, CV_8UC4, const_cast<Image::Pixel*>(image.pixels.data())};
}

cv::Mat greyOf(const Image& image) {
    cv::Mat grey;
    cv::cvtColor(rgbaOf(image), grey, cv::COLOR_RGBA2GRAY);
    return grey;
}

cv::Mat resized(const cv::Mat& picture, cv::Size size) {
    cv::Mat result;
    // Averaging over areas keeps fine detail from flickering when a picture shrinks. The width
    // alone decides which method is used.
    cv::resize(picture, result, size, 0, 0, size.width < picture.cols ? cv::INTER_AREA : cv::INTER_LINEAR);
    return result;
}

std::vector<Feature> findFeatures(const cv::Mat& grey, int count, const cv::Mat& mask) {
    constexpr float levelScale = 1.2f;
    constexpr int levels = 7, edge = 16;
    std::vector<cv::KeyPoint> corners;
    cv::Mat descriptors;
    cv::ORB::create(count, levelScale, levels, edge)->detectAndCompute(grey, mask, corners, descriptors);

    std::vector<Feature> features;
    for (int row = 0; const cv::KeyPoint& corner : corners) {
        Feature& feature = features.emplace_back(Feature{.place = {corner.pt.x, corner.pt.y}, .angle = corner.angle});
        // Row n of the descriptors belongs to corner n. An ORB descriptor has 32 bytes, which fill
        // the four words exactly.
        std::memcpy(feature.bits.data(), descriptors.ptr(row++), sizeof feature.bits);
    }
    return features;
}

cv::Mat bandPassed(const cv::Mat& grey) {
    constexpr double grain = 0.9, lighting = 4;
    cv::Mat values, fine, coarse;
    // Floats keep the sign of the difference. An evenly lit area comes out as 0 whether its grey
    // is 90 or 200.
    grey.convertTo(values, CV_32F);
    cv::GaussianBlur(values, fine, {}, grain);
    cv::GaussianBlur(values, coarse, {}, lighting);
    return fine - coarse;
}

}  // namespace rz::vision
