#pragma once

#include "engine/animation/Rig.h"

namespace rz {

/// One animation of a rig, and the animator's state of the same name. Times within it run from 0 to 1.
struct Clip {
    /// Keys are evenly spaced and counted from the rest pose; the curve through them never overshoots.
    struct Track {
        int joint = 0;
        std::vector<Vec3> move, turn, scale;
        float cycles = 1, phase = 0;  ///< in a loop
        Vec3 spin;                    ///< degrees turned steadily in each cycle, for a wheel
        RZ_FIELDS(joint, move, turn, scale, cycles, phase, spin)
    };
    struct Look {
        float time = 0;
        int joint = 0;
    };
    struct Event {
        float time = 0;
        std::string name;
        RZ_FIELDS(time, name)
    };

    std::string name;
    float seconds = 1;
    bool loop = true;
    /// The state that follows. A clip that has one plays to its end: no transition cuts it short.
    std::string then;
    std::vector<Track> tracks;
    std::vector<Look> looks;  ///< in order of time
    std::vector<Event> events;
    RZ_FIELDS(name, seconds, loop, then, tracks, looks, events)

    /// Past 1, a loop goes round and any other clip holds its end.
    Pose poseAt(float time, const Rig& rig) const;
};

}  // namespace rz
