/*
 * Keeps the tree of nodes: ownership, activity, and conversion between local and world space. Each
 * node caches in `active_` whether it and everything above it is active, and changes that affect
 * this go through `refreshActive`, which updates the flags and then informs the components.
 * Destroying a node only marks it, deactivates it and lists it with the world, so searches must
 * skip marked nodes that are still in the tree.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace rz {

Node& Node::addChild(std::string childName, Vec3 position) {
    Node& child = *children_.emplace_back(new Node);
    child.name = std::move(childName);
    child.layer = layer;
    child.localPosition = position;
    child.parent_ = this;
    // Copied directly, as a new node has no components to inform; under an inactive parent it
    // starts inactive.
    child.active_ = active_;
    return child;
}

Node& Node::spawn(std::string childName, const std::function<void(Node&)>& build) {
    Node& child = addChild(std::move(childName));
    // While `build` runs, nodes added below inherit this false flag, so their components stay
    // asleep until `refreshActive` wakes the whole subtree.
    child.active_ = false;
    child.beingBuilt_ = true;
    build(child);
    child.beingBuilt_ = false;
    child.refreshActive();
    return child;
}

void Node::setParent(Node& parent, Keep keep) {
    // `isWithin` also counts the node itself, so making a node its own parent fails here too.
    if (parent.isWithin(*this)) fail("\"{}\" cannot become a child of its own descendant", name);
    // Measured before the move, because these walk up through the old parent.
    const Vec3 worldPosition = position(), worldScale = scale();
    const Quat worldRotation = rotation();
    // `detach` searches the children of `parent_`, so it must run before `parent_` is changed.
    parent.children_.push_back(detach());
    parent_ = &parent;
    if (keep == Keep::WorldPlace) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. If the parent
        // is flat along an axis, the local scale is left alone rather than divided by zero.
        if (const Vec3 above = parent.scale(); above.x * above.y * above.z != 0) localScale = worldScale / above;
    }
    refreshActive();
}

// `detach` has removed the node before `push_back` adds it, so it is never listed twice. The node
// needs a parent.
void Node::bringToFront() { parent_->children_.push_back(detach()); }

std::vector<Node*> Node::children() const {
    std::vector<Node*> all;
    for (const auto& child : children_)
        if (!child->destroyed_) all.push_back(child.get());
    return all;
}

Node* Node::find(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (Node* found = child->name == wanted ? child.get() : child->find(wanted)) return found;
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) refreshActive();
}

void Node::destroy() {
    // A repeated call ends here, so the node enters `doomed_` only once.
    if (std::exchange(destroyed_, true)) return;
    world().doomed_.emplace_back(this);
    refreshActive();
}

void Node::destroyChildren() {
    for (Node* child : children()) child->destroy();
}

void Node::keepAcrossScenes() { setParent(world().kept()); }

Vec3 Node::position() const {
    const Vec3 inParent = localPosition + Vec3(layoutOrigin, 0);
    return parent_ ? parent_->toWorld(inParent) : inParent;
}

void Node::setPosition(Vec3 position) {
    localPosition = (parent_ ? parent_->toLocal(position) : position) - Vec3(layoutOrigin, 0);
}

void Node::setRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, which takes the parent's rotation out.
    // Normalizing keeps rounding errors from building up.
    localRotation = glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Node::toWorld(Vec3 localPoint) const {
    const Vec3 inParent = localRotation * (localPoint * localScale) + localPosition + Vec3(layoutOrigin, 0);
    return parent_ ? parent_->toWorld(inParent) : inParent;
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(localRotation) * (inParent - localPosition - Vec3(layoutOrigin, 0));
    // An axis scaled to 0 cannot be inverted and gives 0: with a scale of (2, 0, 1), the offset
    // (6, 5, 3) becomes (3, 0, 3).
    for (int i = 0; i < 3; ++i) point[i] = localScale[i] != 0 ? point[i] / localScale[i] : 0;
    return point;
}

Node& Node::takeAdopter() {
    if (!adopter_) fail("a component can only be made by Node::add");
    // Cleared as it is read, so each `add` serves one component. The base constructor reads it
    // before a derived constructor can add components to child nodes.
    return *std::exchange(adopter_, nullptr);
}

void Node::attach(std::unique_ptr<Component> made) {
    Component& component = *components_.emplace_back(std::move(made));
    // Waking comes first because `refreshLive` enables only a component that has woken. On an
    // inactive node neither calls back.
    component.wakeIfActive();
    component.refreshLive();
}

std::unique_ptr<Node> Node::detach() {
    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
    // Moving out leaves a null entry, which is erased before the caller gets ownership.
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Node::refreshActive() {
    // All flags change before any component hears of it, so each finds a consistent tree, and may change it again.
    std::vector<Component*> changed;
    spreadActive(changed);
    for (Component* component : changed) component->wakeIfActive();
    for (Component* component : changed) component->refreshLive();
}

void Node::spreadActive(std::vector<Component*>& changed) {
    const bool active = activeSelf_ && !beingBuilt_ && !destroyed_ && (!parent_ || parent_->active_);
    // If this flag is unchanged, nothing below can change through it, so the walk stops. A child
    // switched off by itself likewise keeps its subtree out of `changed`.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& child : children_) child->spreadActive(changed);
}

std::vector<Component*> Node::componentsBelow() const {
    std::vector<Component*> all;
    collectComponents(all, false);
    return all;
}

void Node::collectComponents(std::vector<Component*>& into, bool withDestroyed) const {
    // A destroyed node hides its whole subtree, unless the caller asks for destroyed ones too.
    if (destroyed_ && !withDestroyed) return;
    for (const auto& component : components_) into.push_back(component.get());
    for (const auto& child : children_) child->collectComponents(into, withDestroyed);
}

void Node::expireAll() {
    expire();
    for (const auto& component : components_) component->expire();
    // Goes through `children_` directly, so children already marked destroyed expire as well.
    for (const auto& child : children_) child->expireAll();
}

}  // namespace rz
