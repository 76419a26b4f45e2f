#pragma once

#include "widgets/Transition.h"

namespace rz::castle {

/// A castle scene's curtains. They open as the scene begins, and close again before it is left:
///
///     auto& curtains = scene.make<SceneTransitionAnimate>("Curtains");  // after addScreen, which picks their look
///     addBackButton(canvas, [&curtains] { curtains.BacktoMainHall(); });
class SceneTransitionAnimate : public Component {
public:
    static constexpr float coverSeconds = 1.2f;

    SceneTransitionAnimate() : TransitionAnimator(addTransition(node(), true)) {}

    const Ref<rz::Transition> TransitionAnimator;

    /// To the scene behind the hall door that was tapped last.
    void ChangeScene();
    void BacktoMainHall();
    /// Covers the screen and reveals it again.
    void Transition();
    /// Covers the screen and loads that scene after the delay. Once the scene is being left, further calls do nothing.
    void leaveFor(std::string sceneName, float delay = coverSeconds);
    bool leaving() const { return leaving_; }

private:
    void update() override;
    static Routine loadAfter(std::string sceneName, float delay);

    bool inTransitionState_ = false, leaving_ = false;
};

}  // namespace rz::castle
