#pragma once

#include <set>

#include "engine/render/Trail.h"
#include "minigames/bath/BathEnemyBehaviour.h"
#include "minigames/bath/Bathroom.h"

namespace rz::bath {

/// The blade. It follows a finger that began on no button, and slices while it moves fast enough.
class BathSlice : public Component {
public:
    BathSlice(const BathRules& rules, Camera& camera);

    void ChangeBlade(int type);

private:
    void update() override;
    void setCutting(bool cutting);
    void cutTo(Vec2 point);
    void slash(BathEnemyBehaviour& virus);
    Vec2 pointerPlace() const;

    const BathRules& rules_;
    Ref<Camera> cam;
    Ref<Trail> bladeTrail, core_;
    Ref<Sprite> wand_;
    Ref<Particles> glitter_, VFXSlash;
    std::set<const Node*> touching_;
    Vec2 previousPosition;
    bool isCutting = false;
};

}  // namespace rz::bath
