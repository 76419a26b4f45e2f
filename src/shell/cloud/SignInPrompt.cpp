/*
 * Asks whether an account may be used, in a notice on a canvas of its own, and hands the reply
 * back as a future. Both buttons only destroy the node; the answer goes out from there.
 */
#include "shell/cloud/SignInPrompt.h"

#include "engine/scene/World.h"
#include "widgets/Basics.h"
#include "widgets/Popup.h"

namespace rz {
namespace {

class SignInPrompt : public Canvas {
public:
    explicit SignInPrompt(const std::string& email) : Canvas(overEverything) {
        Notice& notice = addNotice(*this, "SignInPrompt", "Layanan Game", "prop/video-game",
                                   fmt::format("Izinkan Radezir Rizu Dovu memakai akun ini?\n{}", email));
        notice.addChoice({"Tolak", "ui/icon/close", palette::slate}, [this] { node().destroy(); }).answersBack = true;
        notice.addChoice({"Izinkan", "ui/icon/check"}, [this] {
            // Set before the node goes, since `onDestroy` reads it.
            agreed_ = true;
            node().destroy();
        });
        notice.show();
    }

    Future<bool> answer;

private:
    static constexpr int overEverything = 200;

    // The one place that answers, so a prompt that goes without a choice still resolves its
    // future, with false.
    void onDestroy() override { answer.resolve(agreed_); }

    bool agreed_ = false;
};

}  // namespace

Future<bool> askToSignIn(const std::string& email) {
    return world().scene().make<SignInPrompt>("SignIn", email).answer;
}

}  // namespace rz
