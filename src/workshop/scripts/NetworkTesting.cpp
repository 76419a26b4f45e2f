/*
 * Posts the command only after a successful probe, and keeps the reply's text only if the request
 * did not fail.
 */
#include "workshop/scripts/NetworkTesting.h"

#include "shell/backend/Commands.h"

namespace rz::workshop {

Routine NetworkTesting::probeAndPost() {
    constexpr int upgradeCommand = 10001;
    // Stored before the early return, so that the flag also tells of a missing connection.
    internetAda = co_await backend::probe();
    log::info("load data selesai");
    if (!internetAda) co_return;

    log::info("ada internet");
    const backend::Reply reply = co_await backend::Request(upgradeCommand).with("parent_uname", parentName).send();
    if (reply.failed()) co_return log::warning("{}", reply.error);
    log::info("Form upload complete!");
    returnJson = reply.text;
}

Routine TestPostJson::TestLogin(std::string username, std::string password) {
    co_await backend::testLogin(username, password).send();
}

}  // namespace rz::workshop
