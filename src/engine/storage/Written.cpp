/*
 * Lets a routine await a file write by polling its answer, without blocking the thread.
 */
#include "engine/storage/Written.h"

#include "engine/routine/Wait.h"

namespace rz {

Task<bool> written(FileWrite write) {
    co_await until([write] { return write.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return write.get();
}

}  // namespace rz
