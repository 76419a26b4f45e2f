/*
 * Builds the sky as one mesh around the origin, from ridges, the theme's own things, stars and a
 * dome. The parts are added in the order in which they should be drawn, with the dome last behind
 * them all. Ridges and stars draw from the stage's shared random source, so a change in their
 * number also shifts what is chosen after them.
 */
#include "bake/track/Facets.h"
#include "bake/track/Stage.h"

namespace rz::bake {
namespace {

constexpr float domeRadius = SceneryData::skyRadius, starRadius = 66, ridgeRadius = 53;
constexpr int domeSides = 16;

/// `around` and `above` are degrees.
Vec3 inSky(float around, float above, float radius) { return fromEuler({-above, around, 0}) * axis::forward * radius; }

void addDome(Mesh& mesh, const Theme::Sky& sky) {
    const Color floor = sky.floor.value_or(sky.horizon);
    // Colours blend from one height to the next, and two neighbours of the same colour make a
    // plain band, as from 0 to 2 degrees at the horizon.
    const std::array<std::pair<float, Color>, 7> bands{{{-90, floor},
                                                        {-6, floor},
                                                        {0, sky.horizon},
                                                        {2, sky.horizon},
                                                        {13, sky.middle},
                                                        {36, sky.zenith},
                                                        {90, sky.zenith}}};
    for (std::size_t band = 1; band < bands.size(); ++band)
        for (int side = 0; side < domeSides; ++side) {
            const auto corner = [&](int column, std::size_t row) {
                // The column wraps, so side 15 ends on exactly the points where side 0 began and
                // no seam opens.
                return Spot{inSky(360.f * float(column % domeSides) / domeSides, bands[row].first, domeRadius),
                            bands[row].second};
            };
            addQuad(mesh,
                    {corner(side, band - 1), corner(side + 1, band - 1), corner(side, band), corner(side + 1, band)});
        }
}

void addRidge(Mesh& mesh, const Ridge& ridge, Color haze, float radius, Random& random) {
    // A skyline has one flat-topped block to a peak, and a hill takes four columns, from its foot
    // up to the top and down again.
    const int columns = ridge.skyline ? ridge.peaks : ridge.peaks * 4;
    std::vector<float> heights;
    // All heights are drawn before any quad, because a hill's column also needs the next one's
    // height, and the last needs the first.
    for (int i = 0; i < columns; ++i) {
        constexpr std::array hill{0.4f, 0.72f, 1.f, 0.72f};
        heights.push_back(ridge.height *
                          (ridge.skyline ? random.uniform(0.3f, 1) : hill[i % 4] * random.uniform(0.7f, 1.1f)));
    }
    for (int i = 0; i < columns; ++i) {
        const int next = (i + 1) % columns;
        const Vec3 left = inSky(360.f * float(i) / float(columns), 0, radius);
        const Vec3 right = inSky(360.f * float(next) / float(columns), 0, radius);
        // Skyline blocks alternate in brightness, while hills are darker on the two columns after
        // the top.
        const Color color = dimmed(ridge.color, (ridge.skyline ? i % 2 : i % 4 >= 2) ? 0.93f : 1);
        // The foot has the horizon's colour, so a ridge fades into the haze. A skyline uses its
        // own height at both upper corners, and a hill slopes to the next.
        addQuad(mesh, {Spot{left, haze},
                       {right, haze},
                       {left + axis::up * heights[i], color},
                       {right + axis::up * heights[ridge.skyline ? i : next], color}});
    }
}

void addStar(Mesh& mesh, float lowest, Random& random) {
    // All in degrees, so a star is a small diamond whose corners lie `size` from its centre.
    const float around = random.uniform(0, 360), above = random.uniform(lowest, 45), size = random.uniform(0.12f, 0.3f);
    const auto corner = [&](float x, float y) { return inSky(around + x * size, above + y * size, starRadius); };
    addQuad(mesh, {corner(0, -1), corner(1, 0), corner(-1, 0), corner(0, 1)},
            mix(white, rgb(0xffe45c), random.uniform()));
}

}  // namespace

void addSky(Stage& stage) {
    const Theme::Sky& sky = stage.theme.sky;
    Mesh& mesh = stage.scenery.sky;
    stage.scenery.haze = sky.horizon;
    // Nearest first, so that little is drawn only to be covered.
    for (int i = int(sky.ridges.size()) - 1; i >= 0; --i)
        addRidge(mesh, sky.ridges[i], sky.horizon, ridgeRadius - float(i), stage.random);
    // The theme's things go between the ridges and the stars, glowing and without an outline.
    mesh.append(stage.build(Json::object({{"outline", 0}, {"glow", 1}, {"parts", sky.things}})));
    // With land, stars start 5 degrees above the horizon. Without it the sky below is open to
    // view, and they go down to -35.
    for (int i = 0; i < sky.stars; ++i) addStar(mesh, stage.theme.land.present ? 5 : -35, stage.random);
    addDome(mesh, sky);
}

}  // namespace rz::bake
