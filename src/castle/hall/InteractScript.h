#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace rz::castle {

struct SceneVariableScript;

/// Turns a tap on the hall into an action on what lies under the finger.
class InteractScript : public Component {
public:
    /// The number of the door that was tapped last.
    static inline int ChosenScene = 0;

    /// The notice that a game opens only in the next phase.
    explicit InteractScript(Component& phaseNotice) : Phase2Notif(phaseNotice) {}

    /// The present press has been on something tappable, so it is no swipe.
    bool InteractSomething = false;

    /// Raised, it touches every pet at once.
    Signal<> onpetTouch;
    /// Raised with the damage of each tap on the sorcerer.
    Signal<float> onSorcererTakingDamage;

    /// Into the hall afresh.
    static void ChangeScene();
    void closenotifPhase2() { Phase2Notif->hide(); }
    /// The present press has become a swipe, and taps nothing where it ends.
    void forgetPress() { pressed_ = false; }

private:
    void update() override;
    void tap(Node& target);
    void enter(const SceneVariableScript& door);

    Ref<Component> Phase2Notif;
    bool pressed_ = false;
};

}  // namespace rz::castle
