/*
 * Paints a picture onto the face triangle by triangle, taking each corner's place from the tracked
 * points and its spot in the picture from the face at rest. Without a picture it draws nothing.
 */
#include "photo/face/FaceMesh.h"

#include <array>

namespace rz::photo {
namespace {

using Triangle = std::array<int, 3>;

constexpr float pictureSide = 400;

/// The gap between the lips is left out.
constexpr Triangle leftHalf[]{{9, 10, 13},  {9, 13, 12}, {0, 9, 12},   {0, 12, 16},  {12, 13, 16}, {13, 17, 16},
                              {13, 20, 17}, {0, 16, 1},  {16, 17, 22}, {16, 22, 1},  {17, 20, 21}, {17, 21, 22},
                              {1, 22, 24},  {1, 24, 2},  {22, 26, 24}, {22, 21, 26}, {24, 26, 28}, {24, 29, 27},
                              {2, 24, 3},   {24, 27, 3}, {3, 27, 4}};
// Each of these is its own mirror image, so it is kept out of `leftHalf`, where it would be
// painted twice.
constexpr Triangle middle[]{{10, 14, 13}, {13, 14, 20}};
// Maps a point to its mirror image, and a midline point to itself: {9, 10, 13} becomes {11, 10,
// 14}.
constexpr std::array<int, Face::pointCount> opposite{8,  7,  6,  5,  4,  3,  2,  1,  0,  11, 10, 9,  15, 14, 13,
                                                     12, 19, 18, 17, 16, 20, 21, 23, 22, 25, 24, 26, 27, 28, 29};

}  // namespace

void FaceMesh::draw(const Brush& brush) {
    if (!picture) return;
    const auto corner = [this](int k) {
        return Painter::Corner{{view_.point(k), 0}, Face::restPoints[k] / pictureSide + 0.5f};
    };
    const auto paint = [&](int a, int b, int c) {
        const std::array corners{corner(a), corner(b), corner(c)};
        brush.painter.polygon(picture.get(), brush.toClip, corners, brush.paint(white));
    };
    for (const auto& [a, b, c] : middle) paint(a, b, c);
    for (const auto& [a, b, c] : leftHalf) {
        paint(a, b, c);
        paint(opposite[a], opposite[b], opposite[c]);
    }
}

}  // namespace rz::photo
