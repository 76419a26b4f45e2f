#pragma once

#include "engine/scene/Node.h"

namespace rz::runner {

/// Copies of one thing, kept as its children and used over and over. A hidden one is free.
class PlayOpjectPooler : public Component {
public:
    PlayOpjectPooler(int pooledAmount, std::function<void(Node&)> build) : build_(std::move(build)) {
        for (int i = 0; i < pooledAmount; ++i) makeCopy();
    }

    /// The oldest free copy, or a new one. The caller places and shows it.
    Node& getPooledObject() {
        for (Node* copy : node().children())
            if (!copy->activeSelf()) return *copy;
        return makeCopy();
    }

    void hideAll() const {
        for (Node* copy : node().children()) copy->setActive(false);
    }

private:
    Node& makeCopy() {
        return node().spawn(node().name, [this](Node& copy) {
            copy.setActive(false);
            build_(copy);
        });
    }

    std::function<void(Node&)> build_;
};

/// Gives its node back to the pool once it lies left of a point behind the view.
class PlatformDestroyer : public Component {
public:
    explicit PlatformDestroyer(Node& destructPoint) : destructPoint_(destructPoint) {}

private:
    void update() override {
        if (node().position().x < destructPoint_->position().x) hide();
    }

    Ref<Node> destructPoint_;
};

}  // namespace rz::runner
