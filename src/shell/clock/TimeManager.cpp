#include "shell/clock/TimeManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "shell/backend/Fetch.h"

namespace rz {

// The clock starts at the device's time, so that nothing timed before the first answer counts from the year 1.
TimeManager::TimeManager(float refreshSeconds) : refreshTimeChecker_(refreshSeconds), dateTime_(wallClock().now()) {}

Routine TimeManager::getTime() {
    const Ref<TimeManager> self = this;  // the caller's routine may outlive this clock
    co_await backend::fetchServerTime();
    if (!self) co_return;
    dateTime_ = wallClock().now();
    timeChecker_ = 0;
}

void TimeManager::awake() {
    if (sharedInstance && !sharedInstance->node().destroyed()) return node().destroy();
    sharedInstance = this;
    refresh_ = run(getTime());
}

void TimeManager::start() { refresh_ = run(getTime()); }

void TimeManager::update() {
    timeChecker_ += deltaTime();
    // One at a time, or a slow host would be asked again on every frame.
    if (timeChecker_ >= refreshTimeChecker_ && !refresh_.running()) refresh_ = run(getTime());
}

}  // namespace rz
