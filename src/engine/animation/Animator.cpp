/*
 * Runs a model's state machine and writes the resulting pose to the joints' nodes. Each update
 * picks the clip, moves the fade and the progress on, raises the events passed on the way and then
 * poses the joints. A new state fades in from the pose last applied, which is why that pose is
 * kept between updates.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"

namespace rz {
namespace {

constexpr float fadeSeconds = 0.16f;

auto& valueOf(auto& parameters, std::string_view parameter) {
    const auto found = parameters.find(parameter);
    if (found == parameters.end()) fail("the animator has no parameter \"{}\"", parameter);
    return found->second;
}

}  // namespace

// Parameters exist only if a transition asks about them, and start at 0. Joints with a colon in
// their name are switched on and off.
Animator::Animator() : renderer_(node().get<ModelRenderer>()) {
    for (const auto& transition : data().machine.transitions)
        for (const auto& condition : transition.when) parameters_[condition.parameter] = 0;
    for (const Clip& clip : data().clips)
        for (const Clip::Track& track : clip.tracks) moved_.insert(track.joint);
    for (int joint = 0; joint < std::ssize(data().rig.joints); ++joint)
        if (data().rig.joints[joint].name.find(':') != std::string::npos) switched_.insert(joint);

    play(data().machine.start);
    // There is no earlier pose yet, so fadingFrom_ is empty. A finished fade keeps applyPose()
    // from reading it.
    fade_ = 1;
    applyPose();
}

void Animator::setInteger(std::string_view parameter, int value) { valueOf(parameters_, parameter) = value; }

int Animator::integer(std::string_view parameter) const { return valueOf(parameters_, parameter); }

void Animator::setTrigger(std::string_view parameter) {
    // Comes first because it throws for an unknown parameter, which then never gets into
    // triggers_.
    setBool(parameter, true);
    triggers_.emplace(parameter);
}

void Animator::play(std::string_view state) {
    const auto found = std::ranges::find(data().clips, state, &Clip::name);
    if (found == data().clips.end()) fail("the model on \"{}\" has no state \"{}\"", node().name, state);
    clip_ = &*found;
    progress_ = 0;
    // pose_ already contains any blending, so a state that starts in the middle of a fade goes on
    // from what is on show, without a jump.
    fadingFrom_ = pose_;
    fade_ = 0;
}

void Animator::on(std::string name, const Object& owner, std::function<void()> call) {
    event.connect(owner, [name = std::move(name), call = std::move(call)](const std::string& raised) {
        if (raised == name) call();
    });
}

void Animator::update() {
    // Tests the progress of the last update, so the end of a clip has been applied before the next
    // one starts. If that next clip has no follower, the transitions are looked at in this same
    // update.
    if (!clip_->then.empty() && progress_ >= 1) play(clip_->then);
    if (clip_->then.empty()) followTransitions();
    fade_ = moveToward(fade_, 1, deltaTime() / fadeSeconds);
    advance(deltaTime() * speed);
    applyPose();
}

bool Animator::holds(const StateMachine::Transition& transition) const {
    // An empty `from` stands for every state, and an empty `when` holds at once.
    return (transition.from.empty() || std::ranges::count(transition.from, state()) > 0) &&
           std::ranges::all_of(transition.when,
                               [&](const auto& when) { return integer(when.parameter) == when.value; });
}

void Animator::followTransitions() {
    const auto& transitions = data().machine.transitions;
    // The first that holds wins, so their order is their priority.
    const auto taken = std::ranges::find_if(transitions, [&](const auto& transition) { return holds(transition); });
    if (taken == transitions.end()) return;
    for (const auto& condition : taken->when)
        if (triggers_.erase(condition.parameter)) setBool(condition.parameter, false);
    // A transition into the current state does not restart it, though its triggers are used up.
    if (taken->to != state()) play(taken->to);
}

void Animator::advance(float seconds) {
    // A listener may call play() during the events. The reference stays with the clip being
    // stepped, and progress_ is stored beforehand so that the restart at 0 is not overwritten.
    const Clip& clip = *clip_;
    const float from = progress_, to = progress_ + seconds / clip.seconds;
    progress_ = to;
    for (const auto& [time, name] : clip.events) {
        // An event at the very start belongs to the first step, any other to the step that reaches it.
        const float due = clip.loop && from > 0 ? std::floor(from - time) + 1 + time : time;
        // In a loop stepping from 0.95 to 1.1, an event at 0.05 is due at floor(0.9) + 1 + 0.05 =
        // 1.05 and is raised. One step raises an event at most once, even if it spans several
        // rounds, and a step of no length raises none.
        if ((due > from || from == 0) && due <= to && to > from) event(name);
    }
}

void Animator::applyPose() {
    pose_ = clip_->poseAt(progress_, data().rig);
    const float weight = glm::smoothstep(0.f, 1.f, fade_);
    for (const int index : moved_) {
        JointPose& pose = pose_[index];
        if (weight < 1) {
            const JointPose& from = fadingFrom_[index];
            pose = {glm::mix(from.position, pose.position, weight), glm::slerp(from.rotation, pose.rotation, weight),
                    glm::mix(from.scale, pose.scale, weight), pose.shown};
        }
        Node& joint = renderer_.joint(index);
        joint.localPosition = pose.position;
        joint.localRotation = pose.rotation;
        joint.localScale = pose.scale;
    }
    // Looks cannot blend, so they change at once while the other joints still fade.
    for (const int index : switched_) renderer_.joint(index).setActive(pose_[index].shown);
}

}  // namespace rz
