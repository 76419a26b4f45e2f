#include "shell/content/MissingContentNotice.h"

#include "engine/platform/Application.h"
#include "engine/routine/Wait.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "widgets/Basics.h"
#include "widgets/Popup.h"

namespace rz {
namespace {

/// Before the game closes by itself; the notice counts them down.
constexpr int secondsToRead = 15;

class MissingContentNotice : public Canvas {
public:
    MissingContentNotice() : Canvas(overEverything) {
        notice_ = addNotice(*this, "NoGameData", "Aduh, Maaf!", "prop/satellite-antenna", message(secondsToRead));
        Button& close = notice_->addChoice({"Tutup", "prop/door", palette::red}, [] { application().quit(); });
        close.answersBack = true;
        notice_->show();
        ui().focus.select(&close);
    }

private:
    static constexpr int overEverything = 200;

    static std::string message(int secondsLeft) {
        return fmt::format(
            "Data permainan belum bisa diunduh. Periksa koneksi internetmu, lalu buka lagi gamenya ya. "
            "Game ditutup dalam {} detik.",
            secondsLeft);
    }

    // Nothing can be played behind it, so the game closes by itself too, once there has been time to read why.
    Routine closeWhenRead() {
        for (int left = secondsToRead; left > 0; --left) {
            notice_->text->setText(message(left));
            // Real time, as the scene behind may have been paused.
            co_await realSeconds(1);
        }
        application().quit();
    }

    void awake() override { run(closeWhenRead()); }
    void onDestroy() override { application().quit(); }

    Ref<Notice> notice_;
};

}  // namespace

void closeForMissingContent() { world().scene().make<MissingContentNotice>("MissingContent"); }

}  // namespace rz
