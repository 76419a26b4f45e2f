/*
 * Turns the clips and animator of a description into the model's clips and state machine, looking
 * up each joint in the rig and each clip in the model. The order matters: clips are built first,
 * then the clips that follow them are checked, then the machine is built, since both later steps
 * search the full list. An unknown name throws, and a failure while building a clip is passed on
 * with that clip's name.
 */
#include "bake/model/Animations.h"

#include "engine/core/Text.h"

namespace rz::bake {
namespace {

struct TrackDescription {
    std::vector<Vec3> move, turn;
    std::vector<Triple> scale;
    float cycles = 1, phase = 0;
    /// Of a mirrored pair, the left joint runs half a cycle behind the right.
    bool alternate = false;
    Vec3 spin;
    RZ_FIELDS(move, turn, scale, cycles, phase, spin, alternate)
};

struct ClipDescription {
    std::string like;  ///< another clip, which this one only changes
    float seconds = 1;
    bool loop = true;
    std::string then;
    // A joint set to null gets no track, which lets a clip drop one that it takes over from
    // `like`.
    std::map<std::string, std::optional<TrackDescription>> joints;
    std::map<std::string, Json> looks;  ///< for each set a choice, or an object from times to choices
    std::map<std::string, float> events;
    RZ_FIELDS(like, seconds, loop, then, joints, looks, events)
};

struct MachineDescription {
    struct Transition {
        Names from;
        std::string to;
        std::map<std::string, int> when;
        RZ_FIELDS(from, to, when)
    };
    std::string start;
    std::vector<Transition> transitions;
    RZ_FIELDS(start, transitions)
};

// A name is a mirrored pair when the rig has it with the ending "R". So "arm" moves "armR" as
// written and "armL" mirrored, while "armR" looks for "armRR", finds none and moves that one
// joint.
void addTracks(Clip& clip, const Rig& rig, const std::string& joint, const TrackDescription& keys) {
    const bool pair = rig.find(joint + "R").has_value();
    Clip::Track track{jointNamed(rig, pair ? joint + "R" : joint),
                      keys.move,
                      keys.turn,
                      {keys.scale.begin(), keys.scale.end()},
                      keys.cycles,
                      keys.phase,
                      keys.spin};
    clip.tracks.push_back(track);
    if (!pair) return;
    track.joint = jointNamed(rig, joint + "L");
    // Mirroring across x = 0 flips x in a move, but y and z in a turn: a turn of (10, 20, 30)
    // becomes (10, -20, -30).
    for (Vec3& move : track.move) move *= Vec3(-1, 1, 1);
    for (Vec3& turn : track.turn) turn *= Vec3(1, -1, -1);
    if (keys.alternate) track.phase += 0.5f;
    clip.tracks.push_back(track);
}

void addLooks(Clip& clip, const Rig& rig, const std::string& set, const Json& choices) {
    if (choices.isNull()) return;
    // A plain choice holds from the start, so "shut" is read as {"0": "shut"}. For the set "eyes"
    // it means the joint "eyes:shut".
    const Json timed = choices.isText() ? Json::object({{"0", choices}}) : choices;
    for (const auto& [time, choice] : timed.members()) {
        const auto at = parseNumber(time);
        if (!at) fail("\"{}\" is no time", time);
        clip.looks.push_back({float(*at), jointNamed(rig, set + ":" + choice.text())});
    }
    // Times are written as texts and all sets share this list, so it is sorted by number again
    // after each set.
    std::ranges::sort(clip.looks, {}, &Clip::Look::time);
}

Clip buildClip(const std::string& name, const Json& all, const Rig& rig) {
    // Only one step of `like` is followed. The merge replaces the other clip's own `like` with
    // this one's, so a base further back is not brought in.
    const Json& like = all[name]["like"];
    if (!like.isNull() && all[like.text()].isNull()) fail("there is no clip \"{}\"", like.text());
    const auto description = strictly<ClipDescription>(like.isNull() ? all[name] : merged(all[like.text()], all[name]));
    if (description.seconds <= 0) fail("a clip must last some time");

    // A clip with a follower must end, so `then` switches looping off even though `loop` is true
    // by default.
    Clip clip{name, description.seconds, description.loop && description.then.empty(), description.then};
    // In alphabetical order, so "armR" comes after "arm" and overrides it.
    for (const auto& [joint, keys] : description.joints)
        if (keys) addTracks(clip, rig, joint, *keys);
    for (const auto& [set, choices] : description.looks) addLooks(clip, rig, set, choices);
    for (const auto& [event, time] : description.events) clip.events.push_back({time, event});
    return clip;
}

// Needs at least one clip, because without a `start` the machine begins in the first;
// addAnimations sees to that. Every state goes through clipNamed, so a misspelt one fails here.
StateMachine buildMachine(const Json& json, const ModelData& model) {
    const auto description = strictly<MachineDescription>(json);
    StateMachine machine{description.start.empty() ? model.clips.front().name
                                                   : clipNamed(model, description.start).name};
    for (const auto& [from, to, when] : description.transitions) {
        auto& transition = machine.transitions.emplace_back();
        transition.to = clipNamed(model, to).name;
        for (const std::string& state : from) transition.from.push_back(clipNamed(model, state).name);
        for (const auto& [parameter, value] : when) transition.when.push_back({parameter, value});
    }
    return machine;
}

}  // namespace

void addAnimations(ModelData& model, const Part& description) {
    if (description.clips.isNull()) return;
    for (const auto& [name, clip] : description.clips.members()) {
        try {
            if (!clip.isNull()) model.clips.push_back(buildClip(name, description.clips, model.rig));
        } catch (const std::exception&) {
            detail::rethrowAt("clips." + name);
        }
    }
    // Checked only now that all clips exist, so that a clip can be followed by one described after
    // it.
    for (const Clip& clip : model.clips)
        if (!clip.then.empty()) clipNamed(model, clip.then);
    if (!model.clips.empty()) model.machine = buildMachine(description.animator, model);
}

// The result points into model.clips and must not be kept while clips are still being added.
const Clip& clipNamed(const ModelData& model, const std::string& name) {
    const auto found = std::ranges::find(model.clips, name, &Clip::name);
    if (found == model.clips.end()) fail("there is no clip \"{}\"", name);
    return *found;
}

int jointNamed(const Rig& rig, const std::string& name) {
    const auto joint = rig.find(name);
    if (!joint) fail("there is no joint \"{}\"", name);
    return *joint;
}

}  // namespace rz::bake
