/*
 * Hands finished results to their futures on the thread that calls `deliver`, without waiting for
 * unfinished jobs.
 */
#include "engine/routine/Background.h"

namespace rz {

void Background::deliver() {
    jobs_.remove_if([](std::future<Delivery>& job) {
        if (job.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        job.get()();
        return true;
    });
}

void Background::settle() {
    for (const auto& job : jobs_) job.wait();
}

}  // namespace rz
