#pragma once

#include "racing_ui/wash/Washroom.h"

namespace rz::workshop {

/// The simpler wash: the face and then the hair, with no clock and no score.
class GameManager2 : public racing::Washroom {
public:
    GameManager2();

    void StartWashing();

private:
    void update() override;
    void stroke();

    Ref<Widget> titikMulut;
    float totalWashed = 0;
    int step = Face;
    bool isStart = false;
};

void buildSimpleWashScene(Node& scene);

}  // namespace rz::workshop
