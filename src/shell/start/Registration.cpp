/*
 * Carries a family from the forms of the start scene, or from its guest button, on to the world
 * choice. The parent's name and the child's entry gather in the shared
 * `loginState().DataRegister`, which RegisterDatabase turns into a single request, and the reply
 * then goes either to welcome or to refuseRegistration. `isRegister_` remembers that an accepted
 * child form is waiting for its account, so it decides what skipping the cloud sign-in means.
 * `pilihUlangProvinsi_` marks a family that only adds its province, and changes the request and
 * the steps after it.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "records/replies/Replies.h"
#include "shell/account/AccountRecord.h"
#include "shell/account/LoginState.h"
#include "shell/cloud/GooglePlayManager.h"
#include "shell/notices/AnalyticsEvents.h"
#include "shell/start/RegisterManager.h"

namespace rz {
namespace {

// A family registered under an upline gets the bonus once per world: 10000 for racing area 17 and
// 10000 for castle area 11.
constexpr int referralBonus = 10000, racingReferralArea = 17, castleReferralArea = 11;

void refuse(Label& warning, std::string reason) {
    warning.setText(std::move(reason));
    playSound("sound/wrong");
}

}  // namespace

void RegisterManager::DaftarBaru() {
    screen_->instalBaru->hide();
    screen_->openScene(Panel::ParentName);
}

void RegisterManager::Guest() {
    // Whatever was typed into the forms before belongs to no account, and must not be logged in with next time.
    RegisteredClass& record = loginState().DataRegister;
    // The right side is built in full before it is assigned, so the two download flags are read
    // while still intact. Every field not named here falls back to its default.
    record = {.QVDownloaded = record.QVDownloaded, .PrincessDownloaded = record.PrincessDownloaded};
    loginState().sign.reset();
    // The pop-up shown below has a skip button that calls Lewati. With this flag cleared, Lewati
    // returns early instead of registering the record just emptied.
    isRegister_ = false;

    screen_->instalBaru->hide();
    screen_->pilihanGoogle->show();
    account::setSkipGoogle(true);
    initializeGameSetting();
    openWorldChoice("");
    account::SaveData();
}

void RegisterManager::Lewati() {
    account::setSkipGoogle(true);
    if (!isRegister_) return;  // a guest has nothing to register, and plays on
    loginState().login = false;
    run(RegisterDatabase());
}

void RegisterManager::RegisterParentName() {
    loginState().DataRegister.ParentUserName = screen_->parentPanel->name();
    screen_->openScene(Panel::ChildForm);
}

void RegisterManager::RegisterChild() {
    log::debug("regChild");
    Label& warning = *screen_->childForm->warning;
    // A result that holds a value is the reason for refusal. It ends the method before
    // `isRegister_` is set, so a rejected entry does not count as waiting for an account.
    if (const auto fault =
            screen_->childForm->entry().applyTo(loginState().DataRegister, wallClock().now().parts().year))
        return refuse(warning, *fault);
    warning.setText("");
    isRegister_ = true;

    // A cloud copy that could not be read may hold this very family, whose saves registering would start afresh.
    const GooglePlayManager& cloud = *GooglePlayManager::Instance;
    log::debug("{} {}", loginState().DataRegister.birthday, cloud.loginStatus);
    // Debug mode needs no account. A family adding its province registers whatever the cloud
    // reports; any other needs both the status "berhasil" and canSave(). Failing that, the sign-in
    // choice opens, and its skip button reaches the same registration through Lewati.
    if (DebugMode()) {
        startWithoutAccount();
    } else if (pilihUlangProvinsi_ || (cloud.loginStatus == "berhasil" && cloud.canSave())) {
        if (!pilihUlangProvinsi_) log::debug("registerGoogle");
        run(RegisterDatabase());
    } else {
        screen_->pilihanGoogle->show();
    }
}

Routine RegisterManager::RegisterDatabase() {
    const RegisteredClass& record = loginState().DataRegister;
    // A missing parent name is sent as empty text, but an empty province is left out altogether.
    // The identity is left out too when only the province is being added.
    const backend::Registration family{
        .parent_uname = record.ParentUserName.value_or(""),
        .user_name = record.ChildUserName,
        .birthday = record.birthday,
        .gender = record.gender,
        .propinsi = record.provinsi.empty() ? std::nullopt : std::optional(record.provinsi),
        .upline_code = record.upline_code,
        .identity = pilihUlangProvinsi_ ? std::nullopt : account::identity()};
    screen_->parentPanel->warning->setText(connecting);
    // The identity token stays out of the log.
    log::debug("register {} {} {} {} {}", family.parent_uname, family.user_name, family.birthday, family.gender,
               family.propinsi.value_or(""));
    const backend::Reply reply = co_await waitFor(backend::registration(family).send());
    screen_->parentPanel->warning->setText("");
    if (reply.networkError()) log::warning("ERROR LOGIN");

    // Success takes both the phrase and a body that can be read. If the body does not parse, the
    // reply is handled as a refusal.
    if (const auto sign = reply.says("Successfully register") ? reply.as<JsonRespon>() : std::nullopt)
        co_await welcome(*sign);
    else
        refuseRegistration(reply);
}

// The reply is taken by value because the coroutine has to own it across the wait for the saves;
// `data` further down refers into it.
Routine RegisterManager::welcome(JsonRespon reply) {
    loginState().sign = reply;
    // A family that only added its province has played before.
    if (pilihUlangProvinsi_ && !co_await fetchSavesOrWarn()) co_return;
    initializeGameSetting();
    account::SaveData();
    openWorldChoice(loginState().DataRegister.ChildUserName);
    AnalyticsEvents::SendCompletedRegistration();

    const JsonRespon::Data& data = reply.data;
    // The cloud button and the referral code button occupy the same place under the cards, so
    // these branches show at most one of them.
    if (loginState().skipGoogle || data.referral_code.empty()) {
        log::debug("googleaktif");
        screen_->worldChoice->googleBtn->show();
    } else if (!data.upline_name.empty()) {
        log::debug("upline {}", data.upline_name);
        screen_->worldChoice->showReferralCode("kode Referal kamu : " + data.referral_code);
        screen_->worldChoice->referrals->showBonus(data.upline_name, referralBonus);
        run(PostScore(backend::racingScore(racingReferralArea, referralBonus)));
        run(PostScore(backend::castleScore(castleReferralArea, referralBonus)));
    }
}

// Picks the form to return to by the phrase in the reply: a taken parent name leads to the parent
// panel, a taken child name or a wrong referral code to the child form. The network error is
// tested first, and a reply matching nothing ends on the parent panel.
void RegisterManager::refuseRegistration(const backend::Reply& reply) {
    // An automatic registration has no form open to show its reason on.
    const auto onChildForm = [this](std::string reason) {
        if (!screen_->childForm->shown())
            screen_->showWarning(reason, [this] { screen_->openScene(Panel::ChildForm); });
        // The label gets the reason in both cases. The pop-up above needs the text as well, so the
        // move has to come last.
        refuse(*screen_->childForm->warning, std::move(reason));
    };
    const auto onParentPanel = [this](std::string reason) {
        screen_->openScene(Panel::ParentName);
        refuse(*screen_->parentPanel->warning, std::move(reason));
    };

    if (reply.networkError())
        onChildForm(noInternet);
    else if (reply.says("Parent was exists"))
        onParentPanel("USERNAME SUDAH TERDAFTAR. GUNAKAN USERNAME LAIN");
    else if (reply.says("Username was exists"))
        onChildForm("USERNAME ANAK SUDAH TERDAFTAR. GUNAKAN USERNAME LAIN");
    else if (reply.says("Invalid referral id"))
        onChildForm("KODE REFERRAL SALAH");
    else
        onParentPanel(noDatabase);
}

Routine RegisterManager::PostScore(backend::Request request) {
    const backend::Reply reply = co_await request.send();
    // `success` is text, not a flag. An unreadable body is replaced by a default ScoreRespon, and
    // a value other than "true" or "false" logs nothing.
    const std::string success = reply.as<ScoreRespon>().value_or(ScoreRespon{}).success;
    if (reply.sent() && reply.networkError()) log::warning("ERROR LOGIN");
    if (success == "true") log::info("Score Success Push");
    if (success == "false") log::warning("Gagal push score");
}

}  // namespace rz
