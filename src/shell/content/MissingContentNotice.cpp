#include "shell/content/MissingContentNotice.h"

#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "widgets/Basics.h"
#include "widgets/Popup.h"

namespace rz {
namespace {

class MissingContentNotice : public Canvas {
public:
    MissingContentNotice() : Canvas(overEverything) {
        Notice& notice = addNotice(*this, "NoGameData", "Aduh, Maaf!", "prop/satellite-antenna",
                                   "Data permainan belum bisa diunduh. Periksa koneksi internetmu, lalu buka lagi "
                                   "gamenya ya. Sekarang game ditutup dulu.");
        Button& close = notice.addChoice({"Tutup", "prop/door", palette::red}, [] { application().quit(); });
        close.answersBack = true;
        notice.show();
        ui().focus.select(&close);
    }

private:
    static constexpr int overEverything = 200;

    void onDestroy() override { application().quit(); }
};

}  // namespace

void closeForMissingContent() { world().scene().make<MissingContentNotice>("MissingContent"); }

}  // namespace rz
