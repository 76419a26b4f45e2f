#pragma once

#include <map>
#include <set>

#include "engine/core/Signal.h"
#include "engine/render/ModelRenderer.h"

namespace rz {

/// Plays the clips of the model that its node already draws. Each clip is a state; the model's state machine picks
/// one from the parameters every frame. Joints that no clip moves are left to game code.
class Animator : public Component {
public:
    Animator();

    float speed = 1;
    /// An event of the playing clip, by name.
    Signal<const std::string&> event;

    ModelRenderer& renderer() const { return renderer_; }

    /// These throw for a parameter that no transition asks about.
    void setInteger(std::string_view parameter, int value);
    void setBool(std::string_view parameter, bool value) { setInteger(parameter, value); }
    /// True until a transition has used it.
    void setTrigger(std::string_view parameter);
    int integer(std::string_view parameter) const;

    /// Plays a state from its start. One that loops lasts only until a transition holds.
    void play(std::string_view state);
    const std::string& state() const { return clip_->name; }
    /// How many times the state's clip has played through, with the fraction.
    float progress() const { return progress_; }

    /// Calls at every event of that name for as long as `owner` lives.
    void on(std::string name, const Object& owner, std::function<void()> call);

protected:
    void update() override;

private:
    const ModelData& data() const { return renderer_.model().data(); }
    bool holds(const StateMachine::Transition& transition) const;
    void followTransitions();
    void advance(float seconds);
    void applyPose();

    ModelRenderer& renderer_;
    const Clip* clip_ = nullptr;
    float progress_ = 0;
    std::map<std::string, int, std::less<>> parameters_;
    std::set<std::string> triggers_;
    std::set<int> moved_, switched_;
    Pose pose_, fadingFrom_;
    float fade_ = 1;
};

}  // namespace rz
