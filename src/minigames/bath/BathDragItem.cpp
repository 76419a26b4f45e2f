/*
 * Lets a wash tool be dragged over the pet and reports a wash when it is dropped on the right
 * area. inPlace() decides both the glow during the drag and the result of the drop, so the two
 * agree. The tool goes back to its resting place after each drop, whether it washed or not.
 */
#include "minigames/bath/BathDragItem.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "minigames/bath/Bathroom.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::bath {
namespace {

constexpr float reach = 0.25f;

struct ToolLook {
    const char *picture, *logLine;
};
// Indexed by BathProperty, so the order must match the enum.
constexpr ToolLook looks[]{{"prop/soap", "Sabunan"}, {"prop/sponge", "Spongean"}, {"castle/bath/shower", "Showering"}};

ParticleStyle sprayOf(BathProperty tool) {
    if (tool != BathProperty::Shower)
        return {.picture = "castle/bath/bubble",
                .rate = 16,
                .lifetime = {0.8f, 1.5f},
                .size = {16, 44},
                .speed = {30, 110},
                .spread = 80,
                .area = {60, 40, 0}};
    return {.picture = "prop/droplet",
            .rate = 40,
            .lifetime = {0.4f, 0.6f},
            .size = {12, 22},
            .speed = {160, 260},
            .direction = -axis::up,
            .spread = 22,
            .area = {50, 0, 0},
            .gravity = {0, -600, 0}};
}

}  // namespace

BathDragItem::BathDragItem(BathProperty tool, Camera& camera, std::function<void(BathProperty)> onWash)
    : bathProp(tool), camera_(camera) {
    // Added first, so it lies behind the spray and the picture. The negative margin makes it reach
    // 36 units past each side.
    glow_ = addRays(*this, fill({-36, -36}));
    spray_ = add<ParticleView>("spray", centered({0, -20}, {}), sprayOf(tool));
    sway(addPicture(*this, fill(), looks[int(tool)].picture), {.bob = 3, .rock = 5});
    onDrop = [this, onWash = std::move(onWash)] {
        // Has to be asked before the position is reset, as it tests where the tool is now.
        const bool washes = inPlace();
        node().localPosition = {};
        popIn(*this);
        if (washes) {
            log::debug("{}", looks[int(bathProp)].logLine);
            onWash(bathProp);
        }
        return true;
    };
}

bool BathDragItem::touches(const char* areaTag) const {
    return std::ranges::any_of(physics2D().overlapCircle(camera_->toWorld(screenRect().center()), reach),
                               [&](const Collider2D* area) { return area->node().tag == areaTag; });
}

// Exactly one area must be touched, and it must be the tool's own. A sponge over the body alone
// passes; over head and body together it fails, as does a shower there.
bool BathDragItem::inPlace() const {
    const bool touchPetHead = touches(tag::head), touchPetBody = touches(tag::body);
    return touchPetHead != touchPetBody && touchPetHead == (bathProp == BathProperty::Shower);
}

void BathDragItem::update() {
    spray_->emitting = carried();
    glow_->show(carried() && inPlace());
}

}  // namespace rz::bath
