#pragma once

#include <algorithm>

#include "shell/account/LoginState.h"
#include "support/CloudTest.h"
#include "support/FakeHost.h"

namespace rz {

/// Everything that a world's store talks to. The family is a guest until `logIn`.
class StoreTest : public CloudTest {
protected:
    StoreTest() { settings().set("backend.host", host.url()); }

    JsonRespon::Data& logIn(const std::string& email = "") {
        state.sign = {.data = {.email = email, .user_key = "K"}};
        return state.sign->data;
    }

    /// Changes to a scene that holds nothing but the store, and lets it set itself up.
    template <class Store>
    Store& enter(const std::string& name) {
        if (std::ranges::find(scenes().all(), name, &SceneEntry::name) == scenes().all().end())
            scenes().add({int(scenes().all().size()), name, [](Node& root) { root.make<Store>("Store"); }});
        scenes().load(name);
        frames(1);
        return *Store::instance;
    }

    /// The forms of one command that reached the backend, without their first field.
    std::vector<std::string> posted(int cid) {
        frames(10);
        const std::string start = fmt::format("cid={}&", cid);
        std::vector<std::string> forms;
        for (const std::string& form : host.heard())
            if (form.starts_with(start)) forms.push_back(form.substr(start.size()));
        return forms;
    }

    FakeHost host;
    LoginState state;
};

}  // namespace rz
