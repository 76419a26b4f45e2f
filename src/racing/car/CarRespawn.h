#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "records/racing/TrackData.h"

namespace rz::racing {

class CarController;

/// Lifts a lost or stuck car off the track and puts it back at a checkpoint.
class CarRespawn : public Component {
public:
    explicit CarRespawn(CarController& car) : car_(car) {}

    /// The car has vanished (true) or is back (false).
    Signal<bool> liftChanged;

    /// Does nothing while a respawn is under way.
    void RespawnTheCar();
    bool respawning() const { return routine_.running(); }
    /// Invisible and intangible.
    bool lifted() const { return lifted_; }

private:
    int FindClosestCheckpoint() const;
    void DeactivateCar() { setLifted(true); }
    void ActivateCar() { setLifted(false); }
    void setLifted(bool lifted);
    Routine RepawnInitialization();
    Routine moveAbove(TrackPose checkpoint);

    CarController& car_;
    RoutineHandle routine_;
    bool lifted_ = false;
};

}  // namespace rz::racing
