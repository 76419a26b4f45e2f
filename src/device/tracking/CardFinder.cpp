#include "device/tracking/CardFinder.h"

#include <glm/gtc/quaternion.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include "device/tracking/Vision.h"

namespace rz {
namespace {

constexpr int featuresPerFrame = 1500, guessesPerFrame = 3, fewestVotes = 6;
/// A card that is held close is found in a smaller copy of the frame, where its lettering no longer takes most of the
/// features.
constexpr double shrinkings[]{1, 0.5};
constexpr int longSide = 640, shortSide = 480, smallestSide = 48;
constexpr int largestDifference = 64;
constexpr float turnTolerance = 40;
constexpr int fewestInliers = 10, fittingRounds = 600;
constexpr double inlierPixels = 4;
/// Cards share frames and characters, so matching features prove little. It is the card's own pattern that decides.
constexpr double leastCorrelation = 0.6;

/// A frame at the size at which it is searched.
struct View {
    cv::Mat grey;
    double focalLength;
    std::vector<Feature> features;
};

std::optional<View> viewOf(const CameraFrame& frame, double shrinking) {
    const auto [shorter, longer] = std::minmax(frame.image.size.x, frame.image.size.y);
    const double scale = shrinking * std::min(double(longSide) / longer, double(shortSide) / shorter);
    if (shorter * scale < smallestSide) return std::nullopt;
    const cv::Size size(cvRound(frame.image.size.x * scale), cvRound(frame.image.size.y * scale));
    const cv::Mat grey = vision::resized(vision::greyOf(frame.image), size);
    return View{grey, frame.focalLength * scale, vision::findFeatures(grey, int(featuresPerFrame * shrinking))};
}

struct Matches {
    std::vector<cv::Point2f> onCard, inFrame;
};

/// Pairs each feature of the card with the most similar one in the frame that fits the guessed turn.
Matches match(const CardTarget& card, const View& view, float turn) {
    Matches matches;
    for (const Feature& known : card.features) {
        const Feature* best = nullptr;
        int least = largestDifference;
        for (const Feature& seen : view.features) {
            const int bits = difference(known, seen);
            if (bits >= least || std::abs(std::remainder(turnBetween(known, seen) - turn, 360.f)) > turnTolerance)
                continue;
            least = bits;
            best = &seen;
        }
        if (!best) continue;
        matches.onCard.emplace_back(known.place.x, known.place.y);
        matches.inFrame.emplace_back(best->place.x, best->place.y);
    }
    return matches;
}

/// How the card's plane maps into the frame. Only the matches that agree with it are kept.
std::optional<cv::Matx33d> fitPlane(Matches& matches) {
    if (matches.onCard.size() < fewestInliers) return std::nullopt;
    std::vector<std::uint8_t> agrees;
    const cv::Mat plane =
        cv::findHomography(matches.onCard, matches.inFrame, cv::USAC_FAST, inlierPixels, agrees, fittingRounds);
    if (plane.empty() || cv::countNonZero(agrees) < fewestInliers) return std::nullopt;

    Matches inliers;
    for (std::size_t i = 0; i < agrees.size(); ++i) {
        if (!agrees[i]) continue;
        inliers.onCard.push_back(matches.onCard[i]);
        inliers.inFrame.push_back(matches.inFrame[i]);
    }
    matches = std::move(inliers);
    return plane;
}

/// Cuts the card out of the frame, flat and upright, and compares its pattern: 1 for the very same.
double correlation(const CardTarget& card, const View& view, const cv::Matx33d& plane) {
    constexpr int oversampling = 3;
    const cv::Size size(card.patternSize.x, card.patternSize.y);
    const double step = 1.0 / (size.width * oversampling);
    const cv::Matx33d pixelToCard(step, 0, (step - 1) / 2, 0, step, (step - card.height()) / 2, 0, 0, 1);
    cv::Mat flat;
    cv::warpPerspective(view.grey, flat, plane * pixelToCard, size * oversampling,
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);

    cv::Mat seen = vision::bandPassed(vision::resized(flat, size)), known;
    cv::Mat(card.pattern).reshape(1, size.height).convertTo(known, CV_32F);
    seen.setTo(0, known == 0);
    return seen.dot(known) / std::max(cv::norm(seen) * cv::norm(known), 1.0);
}

std::optional<CardPose> poseOf(const Matches& inliers, const View& view) {
    std::vector<cv::Point3f> onCard;
    for (const cv::Point2f& point : inliers.onCard) onCard.emplace_back(point.x, point.y, 0);
    const cv::Matx33d lens(view.focalLength, 0, view.grey.cols / 2.0, 0, view.focalLength, view.grey.rows / 2.0, 0, 0,
                           1);
    cv::Vec3d turn, shift;
    if (!cv::solvePnP(onCard, inliers.inFrame, lens, {}, turn, shift, false, cv::SOLVEPNP_SQPNP)) return std::nullopt;
    cv::solvePnPRefineLM(onCard, inliers.inFrame, lens, {}, turn, shift);
    if (!cv::checkRange(turn) || !(shift[2] > 0)) return std::nullopt;

    // The solver's y points down, and its card's z into the table.
    cv::Matx33d r;
    cv::Rodrigues(turn, r);
    const auto axis = [&](int column) { return Vec3(r(0, column), -r(1, column), r(2, column)); };
    return CardPose{Vec3(shift[0], -shift[1], shift[2]), glm::quat_cast(glm::mat3(axis(0), axis(1), -axis(2)))};
}

std::optional<CardPose> locate(const CardTarget& card, const View& view, float turn) {
    Matches matches = match(card, view, turn);
    const auto plane = fitPlane(matches);
    if (!plane || correlation(card, view, *plane) < leastCorrelation) return std::nullopt;
    return poseOf(matches, view);
}

}  // namespace

std::vector<FoundCard> CardFinder::find(const CameraFrame& frame, int most, std::optional<int> followed) const {
    std::vector<FoundCard> found;
    for (const double shrinking : shrinkings) {
        const auto view = found.empty() ? viewOf(frame, shrinking) : std::nullopt;
        if (!view) break;
        auto guesses = index_.guess(view->features, guessesPerFrame);
        std::ranges::stable_partition(guesses, [&](const auto& guess) { return guess.target == followed; });
        for (const auto& [target, turn, votes] : guesses) {
            if (votes < fewestVotes || std::ssize(found) == most) continue;
            if (const auto pose = locate(targets_[target], *view, turn)) found.push_back({target, *pose});
        }
    }
    return found;
}

}  // namespace rz
