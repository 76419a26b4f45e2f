#pragma once

#include "engine/scene/Node.h"

// Components that decide when objects come and go.
namespace rz {

/// Switches its object off again shortly after each activation.
class OnActive : public Component {
public:
    explicit OnActive(float delay = 0.3f) : delay_(delay) {}

private:
    void onEnable() override {
        after(delay_, [this] { hide(); });
    }

    float delay_;
};

/// The same, after long enough for a burst of particles.
class ParticleBehaviour : public OnActive {
public:
    ParticleBehaviour() : OnActive(0.5f) {}
};

class SelfDestruct : public Component {
public:
    /// 0 keeps the object.
    explicit SelfDestruct(float seconds = 4) : selfdestruct_in(seconds) {}

    float selfdestruct_in;

private:
    void start() override {
        if (selfdestruct_in != 0) after(selfdestruct_in, [this] { node().destroy(); });
    }
};

/// The first object that has this survives scene changes; any later one destroys itself.
class DontDestroy : public Component {
private:
    static inline Ref<DontDestroy> _instance;

    void awake() override {
        if (_instance) return node().destroy();
        _instance = this;
        node().keepAcrossScenes();
    }
};

/// Fills a new node with one object.
using Prefab = std::function<void(Node&)>;

struct PrefabList {
    std::string namaScene;
    std::vector<Prefab> listPrefab;
};

/// Makes the objects of the first list as its children when it wakes.
class SpawnPrefabManager : public Component {
public:
    explicit SpawnPrefabManager(std::vector<PrefabList> content) : content_(std::move(content)) {}

private:
    void awake() override {
        if (content_.empty()) return;
        for (const Prefab& prefab : content_[0].listPrefab) node().spawn(content_[0].namaScene, prefab);
    }

    std::vector<PrefabList> content_;
};

}  // namespace rz
