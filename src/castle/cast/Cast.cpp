/*
 * Turns character numbers into model paths, and keeps each figure turned the way face() last
 * asked. Character only builds strings, such as "castle/cast/luna-adult" for pet 5 with state 1. A
 * Figure puts its model on a child node, so its turning leaves the figure's own node alone.
 */
#include "castle/cast/Cast.h"

#include <array>

#include "engine/core/Time.h"
#include "records/LumoraCastlePlayerData.h"

namespace rz::castle {
namespace {

constexpr std::array petModels{"bara", "kiki", "rimba", "tirta", "pipo", "luna", "mimi"};
static_assert(petModels.size() == LumoraCastlePlayerData::petCount, "every pet the record counts has a model");
constexpr std::array princessModels{"mawar", "melati"};
// In the order of Character::Mood, whose value is the index in portrait().
constexpr std::array moodNames{"stand", "wave", "happy", "sad", "move"};

/// The head turns back toward the player by `glance`.
constexpr float sidewaysYaw = 60, glance = 20, turnsASecond = 6;
/// The rooms are drawn as seen from a little above, and so must those who stand in them be.
constexpr float tilt = 7;

// Direction 0 gives a yaw of 180, 1 gives 120 and -1 gives 240. The tilt is applied after the yaw,
// so it leans the same way for all of them.
Quat facing(float direction) {
    return turnAbout(axis::right, -tilt) * turnAbout(axis::up, 180 - direction * sidewaysYaw);
}

Animator& addModel(Node& parent, const Character& character) {
    Node& node = parent.addChild("Model");
    node.localRotation = facing(0);
    node.add<ModelRenderer>(character.model);
    return node.add<Animator>();
}

}  // namespace

Character Character::pet(int petId, int petState) {
    return {fmt::format("castle/cast/{}{}", petModels.at(petId), petState == 0 ? "" : "-adult")};
}

Character Character::princess(int choice) { return {fmt::format("castle/cast/{}", princessModels.at(choice))}; }

Character Character::onCard(int characterId) {
    if (characterId < std::ssize(petModels)) return pet(characterId);
    // Card 7 is the fairy, 8 the knight and 9 the sorcerer; at() throws for 10 and up.
    return std::array{fairy(), knight(), sorcerer()}.at(characterId - petModels.size());
}

std::string Character::portrait(Mood mood) const { return fmt::format("{}/{}", model, moodNames[int(mood)]); }

Figure::Figure(const Character& character) : animator_(addModel(node(), character)) {}

void Figure::update() {
    // A full turn from -1 to 1 takes 2 / 6 of a second.
    turned_ = moveToward(turned_, direction_, turnsASecond * deltaTime());
    animator_.node().localRotation = facing(turned_);
    renderer().joint("face").localRotation = turnAbout(axis::up, turned_ * glance);
}

}  // namespace rz::castle
