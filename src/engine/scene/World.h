#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace rz {

/// Owns every node, and calls the components in the order they woke. `Engine::frame` shows the order of the phases.
class World : public Service<World> {
public:
    World();
    ~World() { clear(); }

    /// The root of the current scene.
    Node& scene() const { return *scene_; }
    /// The parent of what survives scene changes.
    Node& kept() const { return *kept_; }

    /// Searches look only at active nodes.
    Node* find(std::string_view name) const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()); match && component->node().active())
                found.push_back(match);
        return found;
    }
    template <class T>
    T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Destroys the current scene; then `build` fills a new one, all of which wakes together.
    void replaceScene(std::string name, const std::function<void(Node&)>& build);

    /// Destroys the scene, and then what was kept.
    void clear();

    void startNewComponents();
    void fixedUpdate() { callLive(&Component::fixedUpdate); }
    void update() { callLive(&Component::update); }
    void lateUpdate() { callLive(&Component::lateUpdate); }
    void resumeRoutines(Moment moment) { scheduler_.resume(moment); }
    void removeDestroyed();

private:
    friend class Component;
    friend class Node;

    void enlist(Component& component);
    void callLive(void (Component::*call)());

    Scheduler scheduler_;
    std::unique_ptr<Node> root_;
    Ref<Node> kept_, scene_;
    std::vector<Ref<Component>> components_, unstarted_;
    std::vector<Ref<Node>> doomed_;
};

inline World& world() { return World::current(); }

}  // namespace rz
