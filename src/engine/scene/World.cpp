/*
 * Keeps the tree of nodes and runs its components through a frame. Each update phase first starts
 * what is new in `unstarted_`, then walks `components_`. Destroyed nodes wait in `doomed_` until
 * `removeDestroyed` calls their farewells, detaches them and frees them; a change of scene does
 * this at once.
 */
#include "engine/scene/World.h"

namespace rz {
namespace {

void collectActive(const Node& parent, std::string Node::*field, std::string_view wanted, std::vector<Node*>& found) {
    parent.forEachActiveChild([&](Node& child) {
        if (child.*field == wanted) found.push_back(&child);
        collectActive(child, field, wanted, found);
    });
}

}  // namespace

World::World() : root_(new Node), kept_(root_->addChild("kept")), scene_(root_->addChild("")) {}

void World::clear() {
    replaceScene("", [](Node&) {});
    kept_->destroyChildren();
    removeDestroyed();
}

Node* World::find(std::string_view name) const {
    std::vector<Node*> found;
    collectActive(*root_, &Node::name, name, found);
    return found.empty() ? nullptr : found.front();
}

void World::replaceScene(std::string name, const std::function<void(Node&)>& build) {
    scene_->destroy();
    removeDestroyed();
    root_->spawn(std::move(name), [&](Node& scene) {
        // Set before `build` runs, so that code there which asks for the world's scene, as
        // `CameraView` does, gets the new one.
        scene_ = scene;
        guarded([&] { build(scene); });
    });
}

void World::startNewComponents() {
    // By position, because a component that starts may wake others.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        if (!component || !component->live_) continue;
        // Marked first, so that a start which fails is not run again.
        component->started_ = true;
        guarded([&] { component->start(); });
    }
    std::erase_if(unstarted_, [](const auto& component) { return !component || component->started_; });
}

void World::removeDestroyed() {
    if (doomed_.empty()) return;
    std::vector<std::unique_ptr<Node>> removed;
    // By position, because a farewell may destroy more.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        std::vector<Component*> leaving;
        doomed_[i]->collectComponents(leaving, true);
        // A component reached through two doomed nodes is collected twice; clearing `awoken_` lets
        // it say farewell only once.
        for (Component* component : leaving)
            if (std::exchange(component->awoken_, false)) guarded([&] { component->onDestroy(); });
    }
    for (const Ref<Node>& node : doomed_) removed.push_back(node->detach());
    doomed_.clear();
    // This comes before the sweep, which knows dead components by their empty references.
    // `removed` keeps the nodes themselves until the function ends.
    for (const auto& node : removed) node->expireAll();
    std::erase_if(components_, [](const auto& component) { return !component; });
}

void World::enlist(Component& component) {
    components_.emplace_back(component);
    unstarted_.emplace_back(component);
}

void World::callLive(void (Component::*call)()) {
    startNewComponents();
    // A component enlisted during this loop is reached but not yet started, so it waits for the
    // next phase.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        if (component && component->live_ && component->started_) guarded([&] { (component->*call)(); });
    }
}

}  // namespace rz
