#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace rz {

/// The clock that real-time features read. It moves only when it refreshes: it asks the server for the time and then,
/// whatever the answer, takes the device's. Give it a node of its own; a second clock in a scene destroys itself.
class TimeManager : public Component {
public:
    static inline Ref<TimeManager> sharedInstance;

    explicit TimeManager(float refreshSeconds);

    /// One refresh, for a caller that needs the time as it is now.
    Routine getTime();

    /// In the last second before a refresh, and while it waits for its answer.
    bool aboutToRefresh() const { return timeChecker_ >= refreshTimeChecker_ - 1; }
    DateTime getDateTimeNow() const { return dateTime_; }
    std::string getCurrentDateNow() const { return dateTime_.format("dd-MM-yyyy"); }
    std::string getCurrentTimeNow() const { return dateTime_.format("HH:mm:ss"); }

private:
    void awake() override;
    void start() override;
    void update() override;

    float refreshTimeChecker_, timeChecker_ = 0;
    DateTime dateTime_;
    RoutineHandle refresh_;
};

}  // namespace rz
