#pragma once

#include "minigames/farm/ItemProgressStatus.h"
#include "minigames/farm/SlotLook.h"
#include "records/LumoraCastlePlayerData.h"

namespace rz::farm {

/// A plot or a barn slot. What it holds grows on real time, and is stored under the slot's name.
class FarmSlot : public Widget {
public:
    FarmSlot(Land land, ItemProgressStatus& status);

    const Land land;
    const Ref<SlotLook> look;
    std::function<void(const Produce&kind)> onPlanted, onHarvested;
    std::function<void()> onEmptyTapped;

    const std::optional<Growth>& growth() const { return growth_; }
    /// Applies a dragged item: a seed or an animal to an empty slot, water or grass to an occupied one.
    void Place(Pick item);
    /// Says whether there was anything to help along.
    bool receiveFairy();
    void CheckLastData();
    /// Growing changes the phase without storing it; this catches up.
    void SaveBeforeExit() const;

    /// The record has room for a copy of the first barn slot. Other slots do nothing here, and nothing is saved.
    void SaveData(LumoraCastlePlayerData& record) const;
    void LoadData(const LumoraCastlePlayerData& record);

private:
    void awake() override { CheckLastData(); }
    void update() override;
    void onDestroy() override { SaveBeforeExit(); }
    void onPress(const Touch&) override;

    void plant(const Produce& kind);
    Routine SetTime();
    void tend();
    void explainHarvest();
    void grow();
    void harvest();
    void store() const;

    Ref<ItemProgressStatus> status_;
    std::optional<Growth> growth_;
    RoutineHandle timing_;
};

}  // namespace rz::farm
