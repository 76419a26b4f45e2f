/*
 * Builds the areas of the hall from a content table. addAll reads the plans and makes one HallArea
 * for each, whose constructor lays out the backdrop, ornaments, motes and doors as child nodes.
 * Plans give places and lengths in picture pixels, which the add functions convert with
 * fromPicture and pixelsPerUnit (1600 / 23.3, about 68.7). Day or night is read while an area is
 * built, so its pictures stay as they are until the hall is built again.
 */
#include "castle/hall/HallArea.h"

#include "castle/flow/SceneVariableScript.h"
#include "castle/hall/HallLayout.h"
#include "castle/pets/PetBehaviourScript.h"
#include "engine/content/Table.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::castle {

// Places and lengths are in the units of the area's picture.
struct DoorPlan {
    // Must match the number of a scene in doorScenes, or addDoor fails.
    int number = 0;
    std::string name, caption, icon;
    Vec2 at, size;
    bool laterPhase = false;
    RZ_FIELDS(number, name, caption, icon, at, size, laterPhase)
};

struct OrnamentPlan {
    std::string picture;
    Vec2 at;
    float width = 0;
    std::string only;  ///< "day" or "night"
    Vec2 pivot{0.5f};
    float bob = 0, drift = 0, rock = 0, pulse = 0, spin = 0, period = 2.4f;
    RZ_FIELDS(picture, at, width, only, pivot, bob, drift, rock, pulse, spin, period)
};

/// Steam, bubbles, fireflies: small things that rise from a rectangle.
struct MotesPlan {
    std::string picture, only;
    Vec2 at, area;
    Color color;
    float width = 0, rate = 0, rise = 0;
    RZ_FIELDS(picture, only, at, area, color, width, rate, rise)
};

struct AreaPlan {
    std::string name, title, picture;
    std::vector<DoorPlan> doors;
    std::vector<OrnamentPlan> ornaments;
    std::vector<MotesPlan> motes;
    RZ_FIELDS(name, title, picture, doors, ornaments, motes)
};

namespace {

using hall::pixelsPerUnit;

constexpr int firstNightHour = 18;
constexpr std::array<Vec3, 3> spots{{{-4.5f, -2.6f, 0}, {4.5f, -2.6f, 0}, {0, -2.6f, 0}}};
constexpr std::array doorScenes{scene::runner, scene::bath, scene::study, scene::kitchen, scene::farm, scene::selfie};

std::string timeOfDay() { return isNight() ? "night" : "day"; }
// An empty word stands for both times. Text other than "day" or "night" never matches, so a
// misspelling in the table leaves the item out.
bool belongsNow(const std::string& only) { return only.empty() || only == timeOfDay(); }

void addOrnament(Node& area, const OrnamentPlan& plan) {
    auto& sprite = area.make<Sprite>("Ornament", plan.picture, plan.width / pixelsPerUnit, hall::order::ornament);
    sprite.node().localPosition = hall::fromPicture(plan.at);
    sprite.pivot = plan.pivot;
    // bob and drift are lengths and so converted to units; rock, pulse, spin and period are passed
    // as the table gives them.
    sway(sprite, {plan.bob / pixelsPerUnit, plan.drift / pixelsPerUnit, plan.rock, plan.pulse, plan.spin, plan.period});
}

void addMotes(Node& area, const MotesPlan& plan) {
    // Size and speed are ranges from half the planned value to the whole: a width of 40 pixels
    // gives about 0.29 to 0.58 units.
    auto& motes = area.make<Particles>("Motes", ParticleStyle{.picture = plan.picture,
                                                              .colors = {plan.color},
                                                              .rate = plan.rate,
                                                              .lifetime = {1.6f, 2.8f},
                                                              .size = Vec2(0.5f, 1) * plan.width / pixelsPerUnit,
                                                              .speed = Vec2(0.5f, 1) * plan.rise / pixelsPerUnit,
                                                              .spread = 20,
                                                              .area = {plan.area / pixelsPerUnit, 0},
                                                              .spin = 20});
    motes.node().localPosition = hall::fromPicture(plan.at);
    motes.order = hall::order::ornament;
}

/// A sign that looks like a button, so that a child knows the door can be tapped.
void addDoorSign(Node& door, const DoorPlan& plan) {
    constexpr Vec2 size{236, 72};
    auto& sign = door.make<WorldCanvas>("Sign", size, pixelsPerUnit, hall::order::furniture);
    // Lines up the top edges of sign and door. For a door 372 pixels high, (372 - 72) / 2 puts the
    // sign's middle 150 pixels, about 2.18 units, above the door's.
    sign.node().localPosition.y = (plan.size.y - size.y) / 2 / pixelsPerUnit;
    Plate& plate = sway(addPlate(sign.root(), fill(), buttonPlate(palette::green)), {.bob = 4, .pulse = 0.025f});
    Plate& medal = addPlate(plate, at(Anchor::Left, {-12, 4}, {84, 84}),
                            {.color = theme().paper, .corner = 42, .border = palette::gold, .borderWidth = 5});
    sway(addPicture(medal, fill({13, 13}), plan.icon), {.rock = 7});
    addLabel(plate, fill({46, 8}, {30, 4}), plan.caption, outlinedText(32).onOneLine());
}

Node& addDoor(Node& area, const DoorPlan& plan) {
    const auto target = std::ranges::find(doorScenes, plan.number, &CastleScene::number);
    if (target == doorScenes.end()) fail("the door \"{}\" has the number of no scene", plan.name);
    Node& door = area.addChild(plan.name, hall::fromPicture(plan.at));
    door.tag = hall::tag::door;
    // InteractScript looks for colliders on this layer and then goes by the tag, so a door needs
    // both to answer a tap.
    door.layer = hall::layer::tappable;
    door.add<SceneVariableScript>(*target);
    door.add<Collider2D>(Box2D{plan.size / pixelsPerUnit}, Collider2DOptions{.trigger = true});
    addDoorSign(door, plan);
    door.setActive(!plan.laterPhase);
    return door;
}

}  // namespace

bool isNight() { return wallClock().now().parts().hour >= firstNightHour; }

std::vector<Ref<HallArea>> HallArea::addAll(Node& parent) {
    std::vector<Ref<HallArea>> areas;
    // areas.size() is read before the new area is appended, so it counts 0, 1, 2 and gives each
    // area its place in the strip.
    for (const AreaPlan& plan : loadTable<std::vector<AreaPlan>>("castle/hall/areas"))
        areas.emplace_back(parent.make<HallArea>(plan.name, int(areas.size()), plan));
    return areas;
}

HallArea::HallArea(int index, const AreaPlan& plan)
    : title(plan.title), presence_(node().make<TestKeberadaanPet>("Presence", index)) {
    // The origin is the area's middle, so neighbours 23.3 apart meet edge to edge; area 2 lies at
    // x = 46.6.
    node().localPosition.x = float(index) * hall::areaWidth;
    node().make<Sprite>("BGArea", plan.picture + "-" + timeOfDay(), hall::areaWidth, hall::order::backdrop);
    for (const OrnamentPlan& ornament : plan.ornaments)
        if (belongsNow(ornament.only)) addOrnament(node(), ornament);
    for (const MotesPlan& motes : plan.motes)
        if (belongsNow(motes.only)) addMotes(node(), motes);
    // Every door is made here. The condition only picks those of a later phase, which addDoor left
    // inactive, to be recorded in touchAbleArea.
    for (const DoorPlan& door : plan.doors)
        if (Node& made = addDoor(node(), door); door.laterPhase) touchAbleArea.emplace_back(made);
}

bool HallArea::holdsALivingPet() const {
    return std::ranges::any_of(presence_->listInjakArea,
                               [](const Ref<Node>& pet) { return pet && pet->get<PetBehaviourScript>().alive; });
}

// A draw from 0 to 9 modulo 3 makes the first spot come up four times in ten (0, 3, 6, 9) and the
// others three times.
Vec3 HallArea::randomSpot() const { return node().toWorld(spots[rng().below(10) % spots.size()]); }

}  // namespace rz::castle
