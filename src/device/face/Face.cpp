#include "device/face/Face.h"

namespace rz {
namespace {

// In head units.
constexpr float widestClosedMouth = 17;
constexpr float templeDepth = 130;

constexpr float sineOfWidestTurn = 0.7f;

}  // namespace

const Face::Points Face::restPoints{{
    {-150, 0},    {-143, 70}, {-118, 132}, {-66, 178}, {0, 195},  // 0 to 4: the jaw, from the left temple to the chin
    {66, 178},    {118, 132}, {143, 70},   {150, 0},              // 5 to 8: and up to the right temple
    {-115, -115}, {0, -140},  {115, -115},                        // 9 to 11: the hairline
    {-118, -38},  {-28, -44}, {28, -44},   {118, -38},            // 12 to 15: the ends of the brows
    {-95, 0},     {-38, 2},   {38, 2},     {95, 0},               // 16 to 19: the corners of the eyes
    {0, 0},       {0, 62},    {-28, 76},   {28, 76},              // 20 to 23: the nose's bridge, tip and wings
    {-56, 116},   {56, 116},  {0, 108},    {0, 138},              // 24 to 27: the mouth's corners, top and bottom
    {0, 120},     {0, 122},                                       // 28 and 29: where the lips meet
}};

float Face::roll() const {
    const Vec2 across = points[rightEye] - points[leftEye];
    return glm::degrees(std::atan2(across.y, across.x));
}

Mat4 Face::pose() const {
    const Vec2 eyes = (points[leftEye] + points[rightEye]) / 2.f;
    const Vec2 temples = (points[leftTemple] + points[rightTemple]) / 2.f;
    const float scale = pixelsPerHeadUnit();
    // The temples lie behind the eyes, so the way they shift against them tells where the head is turned.
    Vec2 shift = (temples - eyes) / (templeDepth * scale);
    if (glm::length(shift) > sineOfWidestTurn) shift = glm::normalize(shift) * sineOfWidestTurn;
    const Vec3 inward{shift, std::sqrt(1 - glm::dot(shift, shift))};
    return compose({eyes, 0}, Quat(axis::forward, inward) * turnAbout(axis::forward, roll()), Vec3(scale));
}

bool Face::mouthOpen() const {
    return glm::distance(points[upperLip], points[lowerLip]) > widestClosedMouth * pixelsPerHeadUnit();
}

}  // namespace rz
