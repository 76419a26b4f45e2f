/*
 * Keeps one entry of a list marked: start wires each button to SelectedChar, which clears the
 * marks before it sets the chosen one.
 */
#include "workshop/scripts/TestScript.h"

#include "shell/content/Assetbundle.h"

namespace rz::workshop {
namespace {

Node& markOf(const Node& entry) { return *entry.children().at(0); }

}  // namespace

void TestScript::start() {
    for (const Ref<Button>& entry : test) entry->onClick = [this, entry] { SelectedChar(entry->node()); };
    DeselectAlll();
}

void TestScript::DeselectAlll() {
    for (const Ref<Button>& entry : test) markOf(entry->node()).setActive(false);
}

void TestScript::SelectedChar(Node& go) {
    DeselectAlll();
    markOf(go).setActive(true);
    log::info("{}", go.name);
}

// The key is taken by value, since the routine may resume after the caller's string is gone.
Routine TestScript::instantiate(std::string key) {
    const Ref<Node> made = co_await _Assetbundle::Instance->Instantiate(key, GameType::Vrumbo);
    log::info("GO NAME = {}", made->name);
    made->setActive(false);
}

}  // namespace rz::workshop
