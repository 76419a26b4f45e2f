/*
 * Builds a closed race track from a layout of corners. Plan first lays bends, straights and
 * features as pieces on flat ground, each with a function that gives the pose along it, and
 * collects the heights wanted on the way. The Course constructor then moves the lap's origin near
 * the start line, samples the plan into evenly spaced stations, and lifts, banks and widens them.
 * The remaining methods answer questions about the finished ring, where distances and indices wrap
 * around the lap.
 */
#include "bake/track/Course.h"

#include <functional>

namespace rz::bake {
namespace {

// This is the spacing aimed at; the real one differs slightly, because the number of stations is
// rounded to whole patterns.
constexpr float stationSpacing = 0.25f;
/// Stripes and dashes repeat after this many stations, and must meet at the end of the lap.
constexpr int stationsAPattern = 8;
constexpr float tightestRadius = 2;
constexpr float humpHeight = 0.7f;
constexpr float pitTaper = 3;
constexpr float startLineIntoFeature = 4;

float straightNeededBy(FeatureKind kind) {
    switch (kind) {
        case FeatureKind::Start: return 5.5f;
        case FeatureKind::Pit: return 10;
        case FeatureKind::Booster: return 2.5f;
        case FeatureKind::Slow: return 3;
        case FeatureKind::Jump: return 7;
        case FeatureKind::Loop: return 2 * loopApproach;
        case FeatureKind::Hump: return 8;
        case FeatureKind::Tunnel: return 5;
    }
    return 0;
}

bool needsLevelRoad(FeatureKind kind) { return kind == FeatureKind::Loop || kind == FeatureKind::Jump; }

bool has(const Corner& corner, FeatureKind kind) {
    return std::ranges::find(corner.then, kind, &FeatureName::kind) != corner.then.end();
}

// A layout's second coordinate becomes z, since y is height.
Vec3 inWorld(Vec2 point) { return {point.x, 0, point.y}; }

/// Averages each value of a closed ring with its neighbours, twice, which rounds every kink.
void smooth(std::vector<float>& ring, int reach) {
    const int count = int(ring.size());
    for (int pass = 0; pass < 2; ++pass) {
        // Averaging from a copy keeps values already smoothed in this pass from leaking into their
        // neighbours.
        const std::vector<float> before = ring;
        for (int i = 0; i < count; ++i) {
            ring[i] = 0;
            for (int k = -reach; k <= reach; ++k) ring[i] += before[(i + k + count) % count] / float(2 * reach + 1);
        }
    }
}

/// Lays the road piece by piece on flat ground, like a toy set, and notes the heights it is to be lifted to.
class Plan {
public:
    // A loop leaves the road one width and a little more to the side, so its exit clears its
    // entry.
    explicit Plan(const Layout& layout) : layout_(layout), loopShift_(layout.width + 0.7f) {
        if (layout.corners.size() < 3) fail("a track needs three corners at least");
        // The lap begins where the first corner's bend begins, which is also where the last
        // straight ends, so the ring closes. For a right angle of radius 10 that is 10 before the
        // corner.
        at_ = inWorld(corner(0).at) - heading(-1) * tangent(0);
        for (int i = 0; i < std::ssize(layout.corners); ++i) {
            layBend(i);
            layStraight(i);
        }
        // heightAt searches by distance, but a hump adds its crest after its far end, so the
        // heights need sorting.
        std::ranges::sort(heights_, {}, &Height::distance);
    }

    float length = 0;
    std::vector<Feature> features;

    struct Section {
        Station station;
        float bank = 0;
    };
    Section sectionAt(float distance) const {
        // Picks the last piece that starts at or before the distance, which also passes over
        // pieces of no length.
        const auto piece = std::ranges::upper_bound(pieces_, distance, {}, &Piece::from) - 1;
        Section section = piece->section;
        section.station.pose = piece->poseAt(distance - piece->from);
        return section;
    }

    float heightAt(float distance) const {
        const auto next = std::ranges::upper_bound(heights_, distance, {}, &Height::distance);
        // Before the first height or after the last, the neighbour comes from across the lap's
        // seam and is moved by one length. With heights at 10 and 90 on a lap of 100, distance 95
        // lies between 90 and 110, and distance 5 between -10 and 10.
        Height from = next == heights_.begin() ? heights_.back() : next[-1];
        Height to = next == heights_.end() ? heights_.front() : *next;
        if (from.distance > distance) from.distance -= length;
        if (to.distance <= distance) to.distance += length;
        return glm::mix(from.height, to.height, (distance - from.distance) / (to.distance - from.distance));
    }

private:
    struct Piece {
        float from;
        Section section;
        // Takes the distance from the start of the piece, not from the start of the lap.
        std::function<TrackPose(float along)> poseAt;
    };
    struct Height {
        float distance, height;
    };

    const Corner& corner(int i) const {
        // Wrapping lets the first corner ask for the one before it, and the last for the one
        // after.
        const int count = int(layout_.corners.size());
        return layout_.corners[(i + count) % count];
    }
    // Unrolled, one turn of the loop is a slope that goes loopShift_ sideways over the circle's
    // circumference, and this is its angle.
    float loopPitch() const { return std::atan2(loopShift_, 2 * pi * loopRadius); }
    Vec3 leg(int i) const { return inWorld(corner(i + 1).at - corner(i).at); }

    /// A loop sets the road over to the right, so its straight aims that much left of the next corner.
    Vec3 heading(int i) const {
        // The loop moves the road along a tilted axis, so only the cosine part of the shift goes
        // sideways; layStraight subtracts the sine part, which goes forward.
        const float shift = has(corner(i), FeatureKind::Loop) ? loopShift_ * std::cos(loopPitch()) : 0;
        if (glm::length(leg(i)) <= shift) fail("the corner after ({}, {}) is too near", corner(i).at.x, corner(i).at.y);
        return turnAbout(axis::up, -glm::degrees(std::asin(shift / glm::length(leg(i))))) * glm::normalize(leg(i));
    }
    float turn(int i) const { return signedAngle(heading(i - 1), heading(i), axis::up); }
    /// How far from its corner a bend begins and ends.
    float tangent(int i) const { return corner(i).radius * std::tan(glm::radians(std::abs(turn(i))) / 2); }

    void lay(float pieceLength, const Section& section, std::function<TrackPose(float)> poseAt) {
        // The end of this piece is where the next one starts. It must be read before poseAt is
        // moved into the list.
        at_ = poseAt(pieceLength).position;
        pieces_.push_back({length, section, std::move(poseAt)});
        length += pieceLength;
    }

    void layBend(int i) {
        const Corner& here = corner(i);
        if (here.radius < tightestRadius) fail("the bend at ({}, {}) is too tight to steer", here.at.x, here.at.y);
        const float side = std::copysign(1.f, turn(i)), arc = glm::radians(std::abs(turn(i))) * here.radius;
        const Quat entry = lookRotation(heading(i - 1));
        // The spoke runs from the bend's centre to the road. For a right turn side is 1, so the
        // centre lies to the right.
        const Vec3 spoke = entry * axis::right * -side * here.radius, center = at_ - spoke;
        Section section{.bank = here.bank * side};
        section.station.bend = side / here.radius;
        section.station.bridge = here.bridge || corner(i - 1).bridge;
        // A corner's height applies at the middle of its bend, and heightAt blends from there to
        // the next height.
        heights_.push_back({length + arc / 2, here.height});
        // The pieces call this long after layBend has returned, so it holds copies of what it
        // uses.
        lay(arc, section, [=, radius = here.radius](float along) {
            const Quat turned = turnAbout(axis::up, side * glm::degrees(along / radius));
            return TrackPose{center + turned * spoke, turned * entry};
        });
    }

    void layStraight(int i) {
        const Corner& here = corner(i);
        // Bends at both ends take their share of the leg first. A leg of 60 with tangents of 10
        // and one start of 5.5 leaves 34.5.
        float spare = glm::dot(leg(i), heading(i)) - tangent(i) - tangent(i + 1);
        if (has(here, FeatureKind::Loop)) spare -= loopShift_ * std::sin(loopPitch());
        for (const FeatureName& name : here.then) spare -= straightNeededBy(name.kind);
        if (spare < 0) fail("the straight after ({}, {}) is {:.1f} too short", here.at.x, here.at.y, -spare);

        // The spare length is split evenly before, between and after the features, so 34.5 around
        // one feature gives two runs of 17.25.
        const float gap = spare / float(here.then.size() + 1);
        for (const FeatureName& name : here.then) {
            layRun(i, gap);
            layFeature(i, name.kind);
        }
        layRun(i, gap);
    }

    void layFeature(int i, FeatureKind kind) {
        // The length moves on with every run laid, so a feature's range also takes in the loop
        // between its two halves.
        const float from = length;
        layRun(i, straightNeededBy(kind) / 2);
        if (kind == FeatureKind::Loop) layLoop(i);
        layRun(i, straightNeededBy(kind) / 2);

        // Cars drift to the outside of a bend, so a pit lane on the inside is entered only on purpose.
        const float alternating = features.size() % 2 ? -1.f : 1.f;
        const Feature feature{kind, from, length, kind == FeatureKind::Pit ? std::copysign(1.f, turn(i)) : alternating};
        features.push_back(feature);

        const float level = (corner(i).height + corner(i + 1).height) / 2;
        // Equal heights at both ends keep the road between them flat, or for a hump give its crest
        // a level base to rise from.
        if (needsLevelRoad(kind) || kind == FeatureKind::Hump)
            heights_.insert(heights_.end(), {{feature.from, level}, {feature.to, level}});
        if (kind == FeatureKind::Hump) heights_.push_back({feature.middle(), level + humpHeight});
    }

    void layRun(int i, float runLength) {
        Section section;
        section.station.bridge = corner(i).bridge;
        lay(runLength, section, [start = TrackPose{at_, lookRotation(heading(i))}](float along) {
            return TrackPose{start.toWorld({0, 0, along}), start.rotation};
        });
    }

    void layLoop(int i) {
        const float pitch = loopPitch();
        const Quat entry = lookRotation(heading(i));
        // The loop winds like a thread around this axis, which is turned from straight right by
        // the pitch.
        const Vec3 drum = turnAbout(axis::up, -glm::degrees(pitch)) * entry * axis::right;
        const Vec3 spoke = -axis::up * loopRadius, center = at_ - spoke;
        Section section;
        section.station.inLoop = true;
        // The road is longer than the circle by 1 / cos(pitch), and the roll is slowed by the same
        // factor, so it ends after exactly one full turn, facing as it entered.
        lay(2 * pi * loopRadius / std::cos(pitch), section, [=](float along) {
            const Quat rolled = turnAbout(drum, -glm::degrees(along * std::cos(pitch) / loopRadius));
            return TrackPose{center + rolled * spoke + drum * along * std::sin(pitch), rolled * entry};
        });
    }

    const Layout& layout_;
    const float loopShift_;
    Vec3 at_;
    std::vector<Piece> pieces_;
    std::vector<Height> heights_;
};

/// Lifts the flat road to its heights and leans it into its bends.
void raise(Course& course, std::vector<float> heights, std::vector<float> banks) {
    // Both are smoothed before the lift below is worked out, so the extra height of a bank fades
    // in and out with the bank itself.
    smooth(heights, 4);
    smooth(banks, 5);
    const int count = int(heights.size());
    // The inner edge of a banked bend keeps the height, and the outer one rises.
    for (int i = 0; i < count; ++i) heights[i] += std::abs(std::sin(glm::radians(banks[i]))) * course.width / 2;
    for (int i = 0; i < count; ++i) {
        TrackPose& pose = course.stations[i].pose;
        // The slope at a station is taken from its two neighbours, which lie two spacings apart.
        const float rise = heights[(i + 1) % count] - heights[(i + count - 1) % count];
        pose.position.y += heights[i];
        // Multiplying on the right turns the pose about its own axes, so pitch and bank follow the
        // road's heading.
        pose.rotation *= fromEuler({-glm::degrees(std::atan2(rise, 2 * course.spacing())), 0, -banks[i]});
    }
}

void widenForPit(Course& course, const Feature& pit) {
    for (int i = course.indexAt(pit.from); i <= course.indexAt(pit.to); ++i) {
        const float distance = float(i) * course.spacing();
        const float extra =
            pitLaneWidth * glm::smoothstep(0.f, pitTaper, std::min(distance - pit.from, pit.to - distance));
        // A pit may run across the lap's origin, so its indices are wrapped.
        Station& station = course.stations[(i + course.stations.size()) % course.stations.size()];
        (pit.side < 0 ? station.left : station.right) += pit.side * extra;
    }
}

}  // namespace

Course::Course(const Layout& layout) : width(layout.width) {
    const Plan plan(layout);
    length = plan.length;
    features = plan.features;
    if (all(FeatureKind::Start).size() != 1) fail("a track needs exactly one \"start\"");

    // This place on the plan becomes station 0, which puts the start line at startLineDistance.
    const float origin = all(FeatureKind::Start).front().from + startLineIntoFeature - startLineDistance;
    for (Feature& feature : features) {
        // Features that end before the origin move to the end of the lap: with an origin of 30 on
        // a lap of 200, 10 to 20 becomes 180 to 190. One that straddles the origin keeps a
        // negative start.
        const float shift = feature.to < origin ? length - origin : -origin;
        feature.from += shift;
        feature.to += shift;
    }

    // A lap of 101 holds 50.5 patterns, which rounds to 51 and gives 408 stations a little under
    // 0.25 apart.
    const int count = stationsAPattern * int(std::lround(length / stationSpacing / stationsAPattern));
    std::vector<float> heights, banks;
    for (int i = 0; i < count; ++i) {
        const float distance = std::fmod(origin + length * float(i) / float(count), length);
        Plan::Section section = plan.sectionAt(distance);
        section.station.left = -width / 2;
        section.station.right = width / 2;
        stations.push_back(section.station);
        heights.push_back(plan.heightAt(distance));
        banks.push_back(section.bank);
    }
    // Raising needs the whole ring, since each station's slope depends on its neighbours.
    raise(*this, std::move(heights), std::move(banks));
    for (const Feature& pit : all(FeatureKind::Pit)) widenForPit(*this, pit);
}

const Station& Course::station(int index) const {
    const int count = int(stations.size());
    // The second modulo brings negative indices into range, so -1 is the last station.
    return stations[(index % count + count) % count];
}

TrackPose Course::poseAt(float distance, float across) const {
    const float place = distance / spacing(), between = glm::fract(place);
    // Rounding down rather than toward zero matches fract for negative distances: place -0.4 lies
    // 0.6 of the way from station -1 to station 0.
    const TrackPose &a = station(int(std::floor(place))).pose, &b = station(int(std::floor(place)) + 1).pose;
    const Quat rotation = glm::slerp(a.rotation, b.rotation, between);
    // The offset follows the road's own right, so on a bank it also changes the height.
    return {glm::mix(a.position, b.position, between) + rotation * axis::right * across, rotation};
}

bool Course::covers(const Feature& feature, float distance, float margin) const {
    // The remainder is the shorter way around the lap: on a lap of 200, distance 198 is only 2
    // from a feature centred on 0.
    return std::abs(std::remainder(distance - feature.middle(), length)) <= (feature.to - feature.from) / 2 + margin;
}

std::vector<Feature> Course::all(FeatureKind kind) const {
    std::vector<Feature> found;
    std::ranges::copy_if(features, std::back_inserter(found), [&](const Feature& f) { return f.kind == kind; });
    return found;
}

float Course::clearance(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Station& section : stations)
        nearest = std::min(nearest, glm::distance(point, onGround(section.middle())) - section.halfWidth());
    return nearest;
}

Rect Course::bounds() const {
    Rect bounds{onGround(stations.front().middle()), onGround(stations.front().middle())};
    // Only the centre line counts here, so the road's edges can reach beyond the bounds.
    for (const Station& section : stations)
        bounds = {glm::min(bounds.min, onGround(section.middle())), glm::max(bounds.max, onGround(section.middle()))};
    return bounds;
}

}  // namespace rz::bake
