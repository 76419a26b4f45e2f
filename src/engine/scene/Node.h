#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rz {

/// An object of the scene: a name, a place, children and components. Its parent owns it.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    /// 0 to 31. Cameras and physics queries choose by layer.
    int layer = 0;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    /// Where the interface's layout has put this node; `localPosition` counts from here.
    Vec2 layoutOrigin;

    // --- The tree

    /// A new last child, on this node's layer. In a running scene its components wake as they are added.
    Node& addChild(std::string name, Vec3 position = {});
    /// A new last child that `build` fills first; then all of it wakes together.
    Node& spawn(std::string name, const std::function<void(Node&)>& build);
    /// A new child that carries one component.
    template <class T, class... Args>
    T& make(std::string name, Args&&... args) {
        T* made = nullptr;
        spawn(std::move(name), [&](Node& child) { made = &child.add<T>(std::forward<Args>(args)...); });
        return *made;
    }

    Node* parent() const { return parent_; }
    enum class Keep { WorldPlace, LocalPlace };
    void setParent(Node& parent, Keep keep = Keep::WorldPlace);
    /// Makes this the last child, which the interface draws on top.
    void bringToFront();
    /// A snapshot, so the caller may add, move or destroy children while it walks them.
    std::vector<Node*> children() const;
    /// These walk without a snapshot; `visit` must leave the tree as it is.
    void forEachChild(auto&& visit) const {
        for (const auto& child : children_)
            if (!child->destroyed_) visit(*child);
    }
    void forEachActiveChild(auto&& visit) const {
        for (const auto& child : children_)
            if (child->active_) visit(*child);
    }
    /// The first descendant of that name, active or not.
    Node* find(std::string_view name) const;
    bool isWithin(const Node& ancestor) const;

    // --- Life

    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    /// Active itself, and so is everything above it.
    bool active() const { return active_; }
    /// Deactivates the node and hides it from searches at once. Handles to it stay good until the frame ends.
    void destroy();
    void destroyChildren();
    bool destroyed() const { return destroyed_; }
    /// Moves the node out of its scene, so that it survives scene changes.
    void keepAcrossScenes();

    // --- Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        adopter_ = this;
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        attach(std::move(made));
        return component;
    }
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& get() const {
        T* found = tryGet<T>();
        if (!found) fail("\"{}\" has no {}", name, typeid(T).name());
        return *found;
    }
    /// On this node or the nearest one above it.
    template <class T>
    T* findAbove() const {
        T* found = tryGet<T>();
        return found || !parent_ ? found : parent_->findAbove<T>();
    }
    /// On this node and all below it, active or not, in tree order.
    template <class T>
    std::vector<T*> findAllBelow() const {
        std::vector<T*> found;
        for (Component* component : componentsBelow())
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        return found;
    }
    template <class T>
    T* findBelow() const {
        const auto found = findAllBelow<T>();
        return found.empty() ? nullptr : found.front();
    }

    // --- The place in the world

    Mat4 localMatrix() const { return compose(localPosition + Vec3(layoutOrigin, 0), localRotation, localScale); }
    Mat4 worldMatrix() const { return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix(); }
    Vec3 position() const;
    Quat rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }
    Vec3 scale() const { return parent_ ? parent_->scale() * localScale : localScale; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void lookAt(Vec3 target, Vec3 up = axis::up) { setRotation(lookRotation(target - position(), up)); }

    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

private:
    friend class Component;
    friend class World;

    /// The node whose `add` is constructing a component right now.
    static Node& takeAdopter();
    static inline Node* adopter_ = nullptr;

    Node() = default;
    void attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> detach();
    void refreshActive();
    void spreadActive(std::vector<Component*>& changed);
    std::vector<Component*> componentsBelow() const;
    void collectComponents(std::vector<Component*>& into, bool withDestroyed) const;
    void expireAll();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    bool activeSelf_ = true, active_ = true, beingBuilt_ = false, destroyed_ = false;
};

}  // namespace rz
