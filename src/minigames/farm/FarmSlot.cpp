/*
 * Runs one slot of the farm from planting to harvest, where an empty `growth_` means an empty
 * slot. A dropped item plants, tends or only explains, and a tap harvests once `CanFarm` is set.
 * `update` lets the growth advance when the shared clock is about to refresh, then hands the
 * result to the look and the sign. Planting, tending and fairy help store the growth at once under
 * the node's name, harvesting removes that entry, and `awake` reads it back.
 */
#include "minigames/farm/FarmSlot.h"

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "minigames/frame/Feedback.h"
#include "shell/clock/TimeManager.h"

namespace rz::farm {
namespace {

constexpr std::string_view copiedSlot = "Barn1";
constexpr int phasesAKind = 3;

}  // namespace

FarmSlot::FarmSlot(Land land, ItemProgressStatus& status)
    : land(land), look(add<SlotLook>("look", fill(), land)), status_(status) {
    touchable = true;
}

void FarmSlot::CheckLastData() {
    if (!prefs().has(node().name)) return;
    growth_ = Growth::fromStored(prefs().getText(node().name));
    // Text can be readable and still be wrong here, such as a crop in a barn slot, so the land is
    // checked too.
    if (growth_ && growth_->kind->land() == land) return;
    log::warning("the stored value of {} is damaged, so the slot is emptied", node().name);
    growth_.reset();
    prefs().remove(node().name);
}

void FarmSlot::SaveBeforeExit() const {
    if (growth_) store();
}

void FarmSlot::store() const { prefs().setText(node().name, growth_->stored()); }

void FarmSlot::Place(Pick item) {
    const Produce* kind = rules().find(nameOf(item));
    const Pick care = land == Land::Plot ? Pick::Bucket : Pick::Rumput;
    // For the wrong land, a second watering or an item of no use here, no branch is taken and
    // nothing changes.
    if (!growth_ && kind && kind->land() == land)
        plant(*kind);
    else if (growth_ && !growth_->tended && item == care)
        tend();
    else if (growth_ && (item == Pick::Scythe || item == Pick::Knife))
        explainHarvest();
}

/// Only a tap harvests, which a child who comes with a blade needs to be told.
void FarmSlot::explainHarvest() {
    look->playNudge(*growth_->kind);
    minigames::floatText(*status_->parent(), screenRect().center(), growth_->CanFarm ? "Ketuk, ya!" : "Tunggu dulu!",
                         white, 30);
}

void FarmSlot::plant(const Produce& kind) {
    // Stored at once on the device's time: the seed is paid for, and the game may end before the clock answers.
    const DateTime now = wallClock().now();
    growth_ = Growth{&kind, now, now.plusSeconds(rules().growthSeconds(kind))};
    store();
    look->playPlanting(kind);
    onPlanted(kind);
    timing_ = run(SetTime());
}

Routine FarmSlot::SetTime() {
    co_await TimeManager::sharedInstance->getTime();
    // Both ends move, so that water or a fairy that came meanwhile still counts.
    const DateTime start = TimeManager::sharedInstance->getDateTimeNow();
    // Must come before the start is overwritten, as it needs the old one. Planted at 10:00 on the
    // device and due at 13:00, with a clock that says 10:05, the slot becomes due at 13:05.
    growth_->FinishLifeTime = growth_->FinishLifeTime.plusSeconds(start - growth_->StartLifeTime);
    growth_->StartLifeTime = start;
    store();
}

void FarmSlot::tend() {
    growth_->tended = true;
    growth_->shorten(rules().feedReduceTimeHourMinute);
    store();
    look->playTending();
}

bool FarmSlot::receiveFairy() {
    // A ripe slot refuses, so that `ButtonFairy` does not count it as helped.
    if (!growth_ || growth_->CanFarm) return false;
    growth_->shorten(rules().fairyReduceTimeHourMinute);
    store();
    look->playFairy();
    return true;
}

void FarmSlot::update() {
    // While `SetTime` is still waiting, both times may yet shift, so no phase is judged by them.
    if (growth_ && !growth_->CanFarm && !timing_.running() && TimeManager::sharedInstance->aboutToRefresh()) grow();
    look->display(growth_ ? &*growth_ : nullptr);
    if (growth_)
        status_->display(*growth_);
    else
        status_->hide();
}

void FarmSlot::grow() {
    if (TimeManager::sharedInstance->getDateTimeNow() >= growth_->FinishLifeTime) {
        growth_->currentPhase = Phase::Ready;
        growth_->CanFarm = true;
        look->playRipening(*growth_->kind);
    } else if (2 * growth_->secondsLeft(wallClock().now()) <= growth_->nominalSeconds()) {
        // With 120 nominal minutes this is reached at 3600 seconds left.
        growth_->currentPhase = Phase::PastHalfWay;
    }
}

void FarmSlot::onPress(const Touch&) {
    if (!growth_)
        onEmptyTapped();
    else if (growth_->CanFarm)
        harvest();
    else
        look->playNudge(*growth_->kind);
}

void FarmSlot::harvest() {
    // The kind lives in the static rules table, not in `growth_`, so the reference stays good
    // after the reset.
    const Produce& kind = *growth_->kind;
    growth_.reset();
    prefs().remove(node().name);
    look->playHarvest();
    onHarvested(kind);
}

void FarmSlot::SaveData(LumoraCastlePlayerData& record) const {
    if (node().name != copiedSlot) return;
    if (record.ListPSI.empty()) record.ListPSI.emplace_back();
    ProgressStatusItem& copy = record.ListPSI.front();
    // Assigning a whole new item puts the other fields back to their defaults, so an empty slot
    // leaves nothing of its former animal.
    copy = {.slotname = node().name};
    if (!growth_) return;
    copy.starttime = growth_->StartLifeTime.format(isoDateTime);
    copy.finishtime = growth_->FinishLifeTime.format(isoDateTime);
    copy.currentItem = int(growth_->kind->name == nameOf(Pick::Sapi) ? Pick::Sapi : Pick::Ayam);
    // Kind and phase share one number: seed 1 at phase 2 gives 1 * 3 + 2 = 5, and `LoadData`
    // subtracts the 3 again.
    copy.currentPhase = growth_->kind->seed * phasesAKind + int(growth_->currentPhase);
    copy.feeded = growth_->tended;
    copy.canfarm = growth_->CanFarm;
}

void FarmSlot::LoadData(const LumoraCastlePlayerData& record) {
    if (node().name != copiedSlot || record.ListPSI.empty() || record.ListPSI.front().slotname.empty()) return;
    const ProgressStatusItem& copy = record.ListPSI.front();
    const auto start = DateTime::parse(copy.starttime, isoDateTime);
    const auto finish = DateTime::parse(copy.finishtime, isoDateTime);
    const Pick animal = Pick(copy.currentItem);
    if (!start || !finish || (animal != Pick::Sapi && animal != Pick::Ayam)) return;
    const Produce* kind = rules().find(nameOf(animal));
    // Clamped to 1 to 3, so a number that does not fit the animal still gives a valid phase.
    const Phase phase = Phase(std::clamp(copy.currentPhase - kind->seed * phasesAKind, 1, phasesAKind));
    growth_ = Growth{kind, *start, *finish, phase, copy.feeded || copy.canfarm, copy.canfarm};
}

}  // namespace rz::farm
