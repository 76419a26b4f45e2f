#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/ParticleView.h"
#include "widgets/DragItem.h"

namespace rz::bath {

enum class BathProperty { Sabun, Sponge, Shower };

/// A wash tool. The shower works when it is let go on the pet's head alone, soap and sponge on its body alone.
class BathDragItem : public DragItem {
public:
    BathDragItem(BathProperty tool, Camera& camera, std::function<void(BathProperty)> onWash);

private:
    bool touches(const char* areaTag) const;
    bool inPlace() const;
    void update() override;

    const BathProperty bathProp;
    Ref<Camera> camera_;
    Ref<ParticleView> spray_;
    Ref<Widget> glow_;
};

}  // namespace rz::bath
