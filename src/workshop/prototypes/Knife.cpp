/*
 * Splits a box wherever the knife touches it, by replacing it with two smaller boxes of the same
 * colour. The parts are full boxes themselves, so they can be cut again.
 */
#include "workshop/prototypes/Knife.h"

#include "engine/audio/Audio.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"

namespace rz::workshop {

void Knife::awake() {
    node().get<Collider>().contactBegan.connect(*this, [this](const Contact& contact) {
        if (CubeCut::Cut(contact.other.node(), node().position())) playSound("sound/chop");
    });
}

Node& CubeCut::addBox(Node& parent, Vec3 center, Vec3 size, Color color) {
    constexpr float mass = 100;
    return parent.spawn("Box", [&](Node& box) {
        box.setPosition(center);
        box.localScale = size;
        box.add<ModelRenderer>("workshop/cake").style.tint = color;
        box.add<RigidBody>(BoxShape{}, BodyOptions{.mass = mass});
    });
}

bool CubeCut::Cut(Node& victim, Vec3 position) {
    // Fresh parts end right at the blade, where rounding alone would have it shave them again.
    constexpr float thinnestPart = 0.02f;
    const Vec3 center = victim.position(), size = victim.localScale;
    // A box of width 5 around 0, cut at 1, gives widths 3.5 and 1.5 around -0.75 and 1.75. A
    // second touch at 1 is 1.75 from the first part's centre, beyond its limit of 1.73, and does
    // nothing.
    if (std::abs(position.x - center.x) >= size.x / 2 - thinnestPart) return false;

    const Color color = victim.get<ModelRenderer>().style.tint;
    victim.destroy();
    for (const float end : {center.x - size.x / 2, center.x + size.x / 2})
        addBox(*victim.parent(), {(position.x + end) / 2, center.y, center.z},
               {std::abs(end - position.x), size.y, size.z}, color);
    return true;
}

}  // namespace rz::workshop
