/*
 * Scatters shapes by trial: each try picks a random disc and drops it if it touches one already
 * placed. The sequence of random draws decides the picture, so the number of tries, their order
 * and each draw are part of the result.
 */
#include "bake/card/Pattern.h"

#include "engine/core/Digest.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace rz::bake {
namespace {

// In the units of card.svg.
constexpr Rect area{{30, 40}, {600, 670}};
constexpr Vec2 medallion{315, 372};
constexpr float medallionRadius = 165;
/// Smaller shapes would blur away in the camera.
constexpr float largest = 100, smallest = 38;
constexpr int tries = 900;

struct Disc {
    Vec2 center;
    float radius;
};

}  // namespace

std::string strewPattern(const CardLook& look, std::string_view seed) {
    // Sixteen hex digits are 64 bits, which just fit the number parsed here.
    Random random(std::stoull(sha256(seed).substr(0, 16), nullptr, 16));
    // The medallion counts as the first disc, which keeps shapes off it.
    std::vector<Disc> taken{{medallion, medallionRadius}};
    std::string svg;
    // The large shapes come first, and ever smaller ones fill the gaps.
    for (int i = 0; i < tries; ++i) {
        // Falls from 100 at the first try to about 39.9 halfway (38 + 62 × 0.5^5), so most tries
        // are for small shapes.
        const float size = glm::mix(smallest, largest, std::pow(1 - float(i) / tries, 5.f));
        // Braces evaluate from left to right, so x is drawn before y; call parentheses would leave
        // that order open. Only centres are held within the area, and a shape may reach past its
        // edge.
        const Disc disc{{random.uniform(area.min.x, area.max.x), random.uniform(area.min.y, area.max.y)}, size / 2};
        const auto touches = [&](const Disc& other) {
            return glm::distance(disc.center, other.center) < disc.radius + other.radius;
        };
        // A dropped try uses up two draws and no more. Moving the draws below ahead of this line
        // would shift every later shape.
        if (std::ranges::any_of(taken, touches)) continue;
        taken.push_back(disc);

        const bool dark = random.chance(0.45f);
        const std::string& shape = random.pick(look.shapes);
        svg += fmt::format(
            R"svg(<use href="#{}" fill="{}" color="{}" transform="translate({} {}) rotate({}) scale({})"/>)svg", shape,
            dark ? look.dark : look.light, dark ? look.light : look.dark, disc.center.x, disc.center.y,
            random.between(-50, 50), size / 100);
    }
    return svg;
}

}  // namespace rz::bake
