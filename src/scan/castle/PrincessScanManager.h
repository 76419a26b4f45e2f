#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "records/cards/CastleCards.h"

namespace rz::scan {

/// Turns a recognised castle card or packaging into rewards in the scene's store, and reports it to the backend.
class PrincessScanManager : public Component {
public:
    /// Once for each grant: `isNew` is false when the player had this already.
    Signal<bool, const ScanVariabelScript&> PopUpInfo;

    /// Counts a card of any kind.
    void addMarker(int mid);
    /// Each of a pet's six cards gives its stats once, but any of them brings the pet back to the hall.
    void addPetStatsTemp(const ScanVariabelScript& svs);
    void AddPetMarker(const ScanVariabelScript& svs);
    void addKnightStats(const ScanVariabelScript& svs);
    void addFairyStats(const ScanVariabelScript& svs);
    void addVillainStats(const ScanVariabelScript& svs);

    void addPackagingStatsTemp(const ScanVariabelScript& svs);
    /// `character` is the knight or the sorcerer, whom chance has put into the packaging.
    void RandomVilainKnight(ScanVariabelScript svs, int character);

    void AddPet(const ScanVariabelScript& svs);
    /// Takes today's scan counts from the backend.
    void loadDataMarker() { run(ieloadDtaMarker()); }

private:
    void start() override { loadDataMarker(); }

    void announceIfFirstToday(const ScanVariabelScript& svs);
    void CheckSpecialSticker();
    void countPackaging(int packagingId);
    static Routine ieloadDtaMarker();
};

}  // namespace rz::scan
