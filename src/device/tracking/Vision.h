#pragma once

#include <opencv2/core.hpp>

#include "device/tracking/CardTarget.h"

// The steps that a card goes through when it is baked, and a camera frame in the same way when it is searched.
namespace rz::vision {

/// Shares the image's pixels.
cv::Mat rgbaOf(const Image& image);
cv::Mat greyOf(const Image& image);
cv::Mat resized(const cv::Mat& picture, cv::Size size);

/// At most `count`, and only where `mask` is set if there is one. Places are in pixels.
std::vector<Feature> findFeatures(const cv::Mat& grey, int count, const cv::Mat& mask = {});

/// Takes away the light that falls on a card and the camera's grain, which leaves its shapes.
cv::Mat bandPassed(const cv::Mat& grey);

}  // namespace rz::vision
