// The only file that sees dlib. It is always optimised: without that, one search takes over a second.
#include "device/face/FaceFinder.h"

#include <dlib/algs.h>
#include <dlib/test_for_odr_violations.h>
// Our matrices are tiny: for them dlib needs no other library.
#undef DLIB_USE_BLAS
#undef DLIB_USE_LAPACK
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>

namespace rz {
namespace {

using Grey = dlib::array2d<unsigned char>;

constexpr unsigned modelPoints = 68;
/// The detector sees faces from 80 pixels, so this finds those that take up a fifth of the picture.
constexpr float searchedSide = 400;
/// The detector itself bears about half of this.
constexpr float sideLean = 35;

/// The model's number for each of our points. It has none on the hairline, so those start from the brows.
constexpr std::array<unsigned, Face::pointCount> modelPointOf{
    0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 27, 25, 17, 21, 22, 26, 36, 39, 42, 45, 27, 30, 31, 35, 48, 54, 51, 57, 62, 66};
constexpr std::pair<int, float> hairlineLifts[]{{9, 65}, {10, 140}, {11, 65}};

Grey greyOf(const Image& image) {
    Grey grey(image.size.y, image.size.x);
    std::ranges::transform(image.pixels, grey.begin(),
                           [](Image::Pixel p) { return (77 * p.r + 150 * p.g + 29 * p.b) >> 8; });
    return grey;
}

/// A copy of a picture that is shrunk, and turned about its middle so that a leaning head stands upright.
struct Upright {
    Upright(const Grey& source, float roll, double scale)
        : pixels(std::lround(double(source.nr()) * scale), std::lround(double(source.nc()) * scale)) {
        const dlib::matrix<double, 2, 2> turn = dlib::rotation_matrix(glm::radians(roll)) / scale;
        const dlib::dpoint middle = dlib::dcenter(dlib::get_rect(pixels));
        toSource = {turn, dlib::dcenter(dlib::get_rect(source)) - turn * middle};
        dlib::transform_image(source, pixels, dlib::interpolate_bilinear(), toSource);
    }

    Grey pixels;
    dlib::point_transform_affine toSource;
};

/// The detector's box jumps in coarse steps, and the points would shake with it. This one lies as the detector's does
/// on average, but is measured from the eyes and the nose.
dlib::rectangle steadyBox(const dlib::full_object_detection& shape) {
    constexpr double sidePerEyeSpan = 1.65;
    const auto point = [&](int k) { return dlib::dpoint(shape.part(modelPointOf[k])); };
    const dlib::dpoint left = point(Face::leftEye), right = point(Face::rightEye);
    const long side = std::lround(sidePerEyeSpan * dlib::length(right - left));
    return dlib::centered_rect((left + right) / 8 + point(Face::noseTip) * 0.75, side, side);
}

Face faceOf(const dlib::full_object_detection& shape, const dlib::point_transform_affine& toSource) {
    Face face;
    for (int k = 0; k < Face::pointCount; ++k) {
        const dlib::dpoint point = toSource(shape.part(modelPointOf[k]));
        face.points[k] = {point.x(), point.y()};
    }
    const Vec2 up(turnAbout(axis::forward, face.roll()) * Vec3(0, -face.pixelsPerHeadUnit(), 0));
    for (const auto& [k, lift] : hairlineLifts) face.points[k] += up * lift;
    return face;
}

}  // namespace

struct FaceFinder::Models {
    dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    dlib::shape_predictor predictor;

    std::optional<Face> findLeaning(const Grey& grey, float roll) {
        const double scale = std::min(1.f, searchedSide / float(std::max(grey.nr(), grey.nc())));
        const std::vector<dlib::rectangle> boxes = detector(Upright(grey, roll, scale).pixels);
        if (boxes.empty()) return std::nullopt;
        const dlib::rectangle box = std::ranges::max(boxes, {}, &dlib::rectangle::area);
        const Upright whole(grey, roll, 1);
        const auto rough = predictor(whole.pixels, dlib::scale_rect(box, 1 / scale));
        return faceOf(predictor(whole.pixels, steadyBox(rough)), whole.toSource);
    }
};

FaceFinder::FaceFinder() : models_(std::make_unique<Models>()) {}
FaceFinder::~FaceFinder() = default;

std::shared_ptr<FaceFinder> FaceFinder::load(const Path& model) {
    const std::shared_ptr<FaceFinder> finder(new FaceFinder);
    try {
        dlib::deserialize(model.string()) >> finder->models_->predictor;
    } catch (const std::exception&) {
        return nullptr;
    }
    return finder->models_->predictor.num_parts() == modelPoints ? finder : nullptr;
}

std::optional<Face> FaceFinder::find(const Image& image, float roll) {
    const Grey grey = greyOf(image);
    for (const float lean : {roll, roll - sideLean, roll + sideLean}) {
        const auto face = models_->findLeaning(grey, lean);
        if (!face) continue;
        // The points are exact only on a head that stands upright, so a leaning one gets a second look.
        if (std::abs(face->roll() - lean) < sideLean / 4) return face;
        return models_->findLeaning(grey, face->roll()).value_or(*face);
    }
    return std::nullopt;
}

}  // namespace rz
