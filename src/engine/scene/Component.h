#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Scheduler.h"

namespace rz {

class Node;

/// Behaviour attached to a node with `node.add<T>(arguments...)`.
///
/// The constructor may already use `node()` to build children; whatever involves other objects, routines or sound
/// belongs in `awake` or later.
class Component : public Object {
public:
    Component();
    ~Component() override;

    Node& node() const { return node_; }

    /// A disabled component gets no frames and no physics steps. Its routines go on.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    /// Enabled, on a node that is active all the way up.
    bool live() const { return live_; }

    /// Shorthands for the node's own active flag.
    void show(bool shown = true) const;
    void hide() const { show(false); }
    bool shown() const;

    /// Runs the routine at once, up to its first wait. It ends early when the node is deactivated or destroyed,
    /// and does not start on an inactive one.
    RoutineHandle run(Routine routine);
    /// Calls once after a delay in game time.
    RoutineHandle after(float delay, std::function<void()> call);
    RoutineHandle every(float interval, std::function<void()> call, float firstDelay = 0);
    void stopRoutines();

protected:
    /// Once, when the node first becomes active. Objects that become active together all wake before any is enabled.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Once, before the first frame or physics step.
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    /// Only for a component that woke. Handles to what goes with it are still good here.
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class World;

    void wakeIfActive();
    void refreshLive();

    Node& node_;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true, awoken_ = false, live_ = false, started_ = false;
};

}  // namespace rz
