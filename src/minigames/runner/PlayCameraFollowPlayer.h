#pragma once

#include "engine/render/Camera.h"

namespace rz::runner {

/// The camera, and all that travels with it: the layers of scenery, the river that ends a fall, a ceiling, and the two
/// points between which platforms exist.
class PlayCameraFollowPlayer : public Component {
public:
    static constexpr float waterLevel = -5;

    PlayCameraFollowPlayer();

    Ref<Camera> camera;
    Ref<Node> generatePoint, destructPoint;

    void initializeCamera(Node& pet);
    /// Moves sideways by as much as the pet has since the last time.
    void catchUp();

private:
    struct Layer {
        Ref<Node> strip;
        float pace;   ///< 0 stands still like the sky, 1 passes like the ground
        float drift;  ///< its own speed, for clouds and water
    };

    void addLayer(const char* picture, Vec2 heightAndDepth, int order, float pace, float drift = 0);
    void addBounds();
    void lateUpdate() override;

    std::vector<Layer> layers_;
    Ref<Node> pet_;
    float lastPetX_ = 0, age_ = 0;
};

}  // namespace rz::runner
