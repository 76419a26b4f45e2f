/*
 * Checks the rules of the registration form and where the start scene ends for each answer of the
 * backend. ChildEntry is tested alone, while the scene tests play a family without the cloud whose
 * account file holds just the parent's name. The FakeHost gives the status first and the login
 * reply after it, and a test waits for the text on which the scene must settle.
 */
#include "records/SaveFiles.h"
#include "shell/account/ChildEntry.h"
#include "shell/account/LoginState.h"
#include "support/FakeHost.h"
#include "support/PlayTest.h"

namespace rz {
namespace {

TEST(ChildEntry, NamesTheFirstThingThatIsWrong) {
    const ChildEntry good{"Dewi", "31", "02", "2019", "", "P", "Bali"};
    const struct {
        std::string ChildEntry::*field;
        std::string value, fault;
    } cases[]{
        {&ChildEntry::name, "", "Username tidak boleh kosong"},
        {&ChildEntry::day, "", "tanggal tidak boleh kosong"},
        {&ChildEntry::referralCode, "ABCDE", "kode referral salah"},
        {&ChildEntry::referralCode, "ABCDEFG", "kode referral salah"},
        {&ChildEntry::day, "0", "Tanggal yang dimasukkan salah"},
        {&ChildEntry::day, "x", "Tanggal yang dimasukkan salah"},
        {&ChildEntry::month, "13", "Tanggal yang dimasukkan salah"},
        {&ChildEntry::year, "1899", "Tanggal yang dimasukkan salah"},
        {&ChildEntry::year, "2027", "Tanggal yang dimasukkan salah"},
        {&ChildEntry::province, "", "Masukkan provinsi"},
    };
    // Starts with a code so that the last check can show that a good entry without one clears it.
    RegisteredClass record{.upline_code = "REFUSE"};
    for (const auto& [field, value, fault] : cases) {
        ChildEntry entry = good;
        // One field of a good entry is replaced per row, so the fault can come from that field
        // alone. With 2026 as the current year, 2027 is refused. Codes of five and seven letters
        // are refused too, while the empty code in `good` passes.
        entry.*field = value;
        EXPECT_EQ(entry.applyTo(record, 2026), fault) << value;
    }
    EXPECT_EQ(good.applyTo(record, 2026), std::nullopt);
    // The month was entered as "02" and is stored without its leading zero.
    EXPECT_EQ(record.birthday, "2019-2-31");
    EXPECT_EQ(record.upline_code, "");
}

/// A family that plays without the cloud, against a backend that answers as the test says.
class StartScene : public PlayTest {
protected:
    StartScene() {
        player();
        settings().set("backend.host", host.url());
        host.answer("/status_server", {R"({"status": "true"})"});
        prefs().setInt("skipGoogle", 1);
        saveAccountFile({.ParentUserName = "Bunda"});
    }
    // Takes the further fields without braces. There must be at least one, because a comma stands
    // before them.
    static std::string welcomeBack(std::string_view data) {
        return fmt::format(R"({{"message": "Welcome back", "data": {{"user_key": "K", {}}}}})", data);
    }
    /// Starts the scene anew and waits for the text.
    void startUntil(std::string_view text) {
        // Clearing the flag and loading the scene again gives each reply a fresh start within one
        // test.
        loginState().login = false;
        scenes().load("Register");
        play(fmt::format("wait 0.1\nuntil '{}' 5\nexpect-no 'Tunggu sebentar'", text));
    }

    FakeHost host;
};

TEST_F(StartScene, EveryStatusEndsInItsOwnPopup) {
    // This is the login reply, which is heard only when the status lets the scene go on.
    host.answer("/API", {"Please update latest version"});
    // A status that is the number 1 ends like a reply that is no JSON at all: only the texts are
    // understood.
    const std::pair<std::string, std::string> cases[]{
        {"<html>", "Tidak terhubung ke server"},
        {R"({"status": 1})", "Tidak terhubung ke server"},
        {R"({"status": "false"})", "dalam masa maintenance"},
        {R"({"status": "maintenance"})", "Ada Versi Baru"},
        {R"({"status": "true", "is_show": "true", "message": "Selamat pagi"})", "Selamat pagi"},
    };
    for (const auto& [reply, shown] : cases) {
        host.answer("/status_server", {reply});
        startUntil(shown);
    }
    // The last row left a message on the screen. The update popup has to wait until the message is
    // dismissed and the login has been answered.
    play("expect-no 'Ada Versi Baru'\ntap Lanjut\nuntil 'Ada Versi Baru'");
}

TEST_F(StartScene, EveryLoginReplyEndsSomewhereWithAWayOn) {
    // A bare greeting, a name of the wrong type and an empty reply all end in the same popup. A
    // known parent without a child is asked for the child, and an empty parent name leads to the
    // welcome.
    const std::pair<std::string, std::string> cases[]{
        {"Welcome back. Please update latest version", "Ada Versi Baru"},
        {"Welcome back", "belum bisa membuka akunmu"},
        {welcomeBack(R"("user_name": 7)"), "belum bisa membuka akunmu"},
        {"", "belum bisa membuka akunmu"},
        {"Invalid credentials", "TIDAK TERHUBUNG KE DATABASE"},  // what the automatic registration then hears
        {welcomeBack(R"("parent_uname": "Bunda")"), "Siapa si Kecil?"},
        {welcomeBack(R"("parent_uname": "")"), "Selamat Datang!"},
    };
    for (const auto& [reply, shown] : cases) {
        host.answer("/API", {reply});
        startUntil(shown);
        EXPECT_FALSE(loginState().login) << reply;
    }
}

TEST_F(StartScene, AMissingProvinceIsAskedForAlone) {
    host.answer(
        "/API",
        {welcomeBack(R"("parent_uname": "Bunda", "user_name": "Dewi", "birthday": "2019-3-7", "gender": "P")")});
    startUntil("Siapa si Kecil?");
    play(
        "tap ChildName\ntype X\ntap Terms\ntap Daftar\nexpect 'Masukkan provinsi'\ntap Province\ntap Bali\ntap "
        "Daftar\nwait 1");
    // The X typed into the name field must not reach the form, which still carries the name from
    // the login reply. The first Daftar was stopped by the missing province, so this is the
    // request of the second.
    EXPECT_EQ(host.heard().back(),
              "cid=10009&parent_uname=Bunda&user_name=Dewi&birthday=2019-3-7&gender=P&propinsi=Bali&app_version=1.0.0");
}

TEST_F(StartScene, TheWorldsStayShutWhileTheOnlyCopyOfASaveCannotBeFetched) {
    // An error status, so that the same reply logs in and then fails both downloads.
    host.answer("/API", {welcomeBack(R"("parent_uname": "Bunda", "user_name": "Dewi", "propinsi": "Bali")"), 500});
    startUntil("belum bisa membuka akunmu");

    // With a local save for each world, the same failing downloads no longer keep the family out,
    // and trying again reaches the greeting.
    saveCastleFile({});
    saveRacingFile({});
    play("tap 'Coba lagi'\nuntil 'HAI, Dewi'");
}

}  // namespace
}  // namespace rz
