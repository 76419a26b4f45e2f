/*
 * Lowers a pet's needs as time passes and keeps the moment of its last reckoning in the prefs,
 * apart from the pet's entry. Updatelife makes up for time away in one go, while tickNeeds takes a
 * single step. Both end by noting the present time, so that no stretch is charged twice.
 */
#include "castle/pets/PetLife.h"

#include "castle/pets/Needs.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace rz::castle {
namespace {

/// Each pet has its own, so that a newcomer does not pay for the time before it came.
std::string lastTickKey(const DetailPetInfo& pet) { return fmt::format("PetLastTick{}", pet.PetID); }

void noteTick(const DetailPetInfo& pet) { prefs().setText(lastTickKey(pet), wallClock().now().format(isoDateTime)); }

void lower(float& need, float amount) { need = std::max(0.f, need - amount); }

}  // namespace

void Updatelife(DetailPetInfo& pet) {
    const auto lastTick = DateTime::parse(prefs().getText(lastTickKey(pet)), isoDateTime);
    // A missing or unreadable time gives no periods, and neither does a clock that was set back.
    // For example, 1000 seconds away give 1000 / 300 = 3 periods.
    const std::int64_t periods = lastTick ? std::max<std::int64_t>(0, wallClock().now() - *lastTick) / tickSeconds : 0;
    for (const Need& need : needs) lower(pet.*need.value, need.fallsWhileAway * float(periods));
    noteTick(pet);
}

void tickNeeds(DetailPetInfo& pet) {
    for (const Need& need : needs) lower(pet.*need.value, need.fallsEachTick);
    noteTick(pet);
}

bool allNeedsSpent(const DetailPetInfo& pet) {
    return std::ranges::all_of(needs, [&](const Need& need) { return pet.*need.value <= 0; });
}

void resetStats(DetailPetInfo& pet) {
    pet.PetExist = false;
    pet.PetLVL = pet.PetMaxLVL = 1;
    pet.petExperience = 0;
    pet.PetState = DetailPetInfo::child;
    pet.PetMaxHP = 100;
    for (const Need& need : needs) pet.*need.value = fullNeed;
    pet.forgetCards();
    // With no time noted, the next Updatelife lowers nothing, so the new child starts from full
    // needs.
    prefs().remove(lastTickKey(pet));
}

}  // namespace rz::castle
