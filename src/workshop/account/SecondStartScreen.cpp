/*
 * Builds all the panels and pop-ups of the second registration and binds their buttons to its
 * manager, which decides what opens next. The constructor leaves the panels hidden, so nothing but
 * the valley shows until the manager opens one. Callbacks hold the manager by reference, so it
 * must outlive the screen. The message labels sit on different widgets yet share one array that
 * warn() walks, so they must all be built before the first warning. The scene builder at the end
 * puts the cloud, content and scene-change services beside the manager.
 */
#include "workshop/account/SecondStartScreen.h"

#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "shell/backend/Addresses.h"
#include "shell/cloud/GooglePlayManager.h"
#include "shell/content/Assetbundle.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/SceneNames.h"
#include "shell/start/RegisterManager.h"
#include "shell/start/Scenery.h"
#include "widgets/Sway.h"
#include "workshop/Bench.h"
#include "workshop/account/NewRegisterManager.h"
#include "workshop/cloud/NewGooglePlayData.h"

namespace rz::workshop {
namespace {

TextStyle warningStyle() { return inkText(24).colored(palette::red); }

TextField& addDateField(Widget& row, std::string name, std::string hint, int digits) {
    return addTextField(row, std::move(name), {},
                        {.hint = std::move(hint), .longest = digits, .digitsOnly = true, .align = Anchor::Center});
}

}  // namespace

// The loop below dereferences each entry of listScene, so the four panel builders must run before
// it. A new Panel value needs a larger array and a builder that fills its slot.
SecondStartScreen::SecondStartScreen(NewRegisterManager& manager) {
    addValley(*this);
    addNewInstall(manager);
    addParentName(manager);
    addChildForm(manager);
    addWorldChoice(manager);
    for (const Ref<Widget>& panel : listScene) panel->hide();
    // On no panel, because a login can fail while none is open.
    Plate& notice = addPlate(*this, at(Anchor::Bottom, {0, 6}, {460, 68}), cardPlate());
    // warn() finds the plate as this label's parent, so moving the label to another widget would
    // show and hide that one instead.
    warningLoginText_[LaterSteps] = addLabel(notice, fill({14, 6}), "", inkText(24));
    notice.hide();
    addPopups(manager);
}

// Clears all labels first, then fills one. With LaterSteps and "Salah" the plate appears with the
// text; with LaterSteps and an empty text, or with either parent label, the plate is hidden.
void SecondStartScreen::warn(Warning label, std::string text) {
    for (const Ref<Label>& other : warningLoginText_) other->setText("");
    warningLoginText_[LaterSteps]->parent()->show(label == LaterSteps && !text.empty());
    // The text is moved only here, because the line above still has to test whether it is empty.
    warningLoginText_[label]->setText(std::move(text));
}

// The enum value is the index into listScene, so the order of Panel and the slots belong together.
Plate& SecondStartScreen::addPanel(Panel panel, std::string title) {
    Plate& plate = addPlate(*this, centered({0, 0}, {760, 560}), panelPlate());
    addRibbon(plate, at(Anchor::Top, {0, 36}, {480, 80}), std::move(title));
    listScene[int(panel)] = plate;
    return plate;
}

void SecondStartScreen::addNewInstall(NewRegisterManager& manager) {
    Plate& panel = addPanel(Panel::NewInstall, "Selamat Datang!");
    sway(addPicture(panel, at(Anchor::Top, {0, -56}, {500, 260}), "start/logo"), {.bob = 3});
    Grid& ways = addButtonRow(panel, 2, {250, 190});
    addTileButton(ways, {}, {"Daftar baru", "prop/memo", palette::green},
                  [&manager] { manager.OpenScene(Panel::ParentName); });
    // Signing in skips the name and child forms and runs the same operation as the connect button
    // of the sign-in pop-up.
    addTileButton(ways, {}, {"Masuk", "prop/key", palette::blue}, [&manager] { manager.RegisterGoogle(); });
}

void SecondStartScreen::addParentName(NewRegisterManager& manager) {
    Plate& panel = addPanel(Panel::ParentName, "Halo, Ayah & Bunda!");
    sway(addPicture(panel, at(Anchor::Top, {0, -60}, {400, 144}), "start/parents"), {.bob = 3});
    parentNameInput = addTextField(panel, "ParentName", at(Anchor::Top, {0, -216}, {520, 80}),
                                   {.hint = "Nama orang tua", .align = Anchor::Center});
    warningLoginText_[ParentCheck] = addLabel(panel, band(Anchor::Top, -304, 62, 50), "", warningStyle());
    warningLoginText_[ParentRefused] = addLabel(panel, band(Anchor::Top, -370, 62, 50), "", warningStyle());
    addButton(addButtonRow(panel, 1), {}, {"Lanjut", "ui/icon/next"}, [&manager] { manager.RegisterParent(); });
}

void SecondStartScreen::addChildForm(NewRegisterManager& manager) {
    Plate& panel = addPanel(Panel::ChildForm, "Siapa si Kecil?");
    kidsNameInput = addTextField(panel, "ChildName", at(Anchor::Top, {0, -76}, {564, 80}),
                                 {.hint = "Nama anak", .longest = 16, .align = Anchor::Center});
    addLabel(panel, band(Anchor::Top, -172, 36), "Tanggal lahir", inkText(26));
    Grid& date = addGrid(panel, at(Anchor::Top, {0, -212}, {}), 3, {180, 80}, {12, 0});
    // The fields limit only length and characters: two digits still admit 0 or 99, and a field may
    // stay empty. Range checks belong to whoever reads the form.
    dayBirthInput = addDateField(date, "Day", "Tgl", 2);
    monthBirthInput = addDateField(date, "Month", "Bulan", 2);
    yearBirthInput = addDateField(date, "Year", "Tahun", 4);

    Grid& genders = addGrid(panel, at(Anchor::Top, {0, -318}, {}), 2, {276, 80}, {12, 0});
    genderToggle = {addChoice(genders, {}, {"Laki-laki", "prop/boy", palette::blue}),
                    addChoice(genders, {}, {"Perempuan", "prop/girl", palette::pink})};
    // The name comes from the manager's constant, so both sides keep the same string. This and the
    // default below rely on the boy's choice being first in the list.
    genderToggle.front()->node().name = NewRegisterManager::boyToggle;
    Toggle::group(genderToggle);
    // One choice is on from the start, so the form opens with a gender already picked.
    genderToggle.front()->setOn(true);
    addButton(addButtonRow(panel, 1), {}, {"Daftar", "ui/icon/check"}, [&manager] { manager.RegisterChild(); });
}

void SecondStartScreen::addWorldChoice(NewRegisterManager& manager) {
    // This panel brings its own full-screen layout instead of the plate from addPanel(), so it
    // must enter itself in listScene, or the constructor's loop would meet an empty slot.
    worldChoice = add<WorldChoice>("WorldChoice", fill());
    listScene[int(Panel::WorldChoice)] = worldChoice;
    worldChoice->back->hide();
    worldChoice->googleBtn->layout = at(Anchor::BottomRight, {-20, 18}, {370, 76});
    worldChoice->googleBtn->onClick = [&manager] { manager.UpgradeAcc(); };
    // The card is captured by copy, because the list it is looped from is a temporary that is gone
    // when the callback runs.
    for (const Ref<WorldButton>& card : {worldChoice->racing, worldChoice->castle})
        card->onComplete = [card] { card->unlock(); };
    // This goes through the ChangeScene component that buildSecondRegisterScene() puts in the
    // scene, while the castle card loads its scene directly.
    worldChoice->racing->onEnter = [] { ChangeScene::instance->ClickAsync(std::string(hubScene)); };
    worldChoice->castle->onEnter = [] { scenes().load(castleEntryScene); };
    // A login does not ask the content layer by itself.
    addButton(*worldChoice, at(Anchor::BottomLeft, {20, 18}, {300, 76}),
              {"Periksa data", "ui/icon/retry", theme().secondary}, [&manager] { manager.initializeGameSetting(); });
}

void SecondStartScreen::addPopups(NewRegisterManager& manager) {
    choiceLoginGoogle = addNotice(*this, "SignInChoice", "Simpan di Awan?", "prop/sun-behind-cloud",
                                  "Hubungkan akun game supaya progresmu tetap aman.");
    choiceLoginGoogle->addChoice({"Lewati", "ui/icon/next", theme().secondary}, [&manager] { manager.Lewati(); });
    choiceLoginGoogle->addChoice({"Hubungkan", "prop/video-game"}, [&manager] { manager.RegisterGoogle(); });

    popupversion = addNotice(*this, "Update", "Ada Versi Baru!", "prop/rocket", "Perbarui dulu untuk terus bermain.");
    popupversion->addChoice({"Perbarui", "ui/icon/download"}).onClick = [] {
        application().openLink(address::storePage());
    };
    loadingGO = add<Waiting>("Loading", fill(), "Tunggu sebentar...");
}

void buildSecondRegisterScene(Node& scene) {
    scene.make<GooglePlayManager>("Google");
    scene.make<NewGooglePlayData>("SecondGateway");
    scene.make<_Assetbundle>("Content");
    scene.make<ChangeScene>("ChangeScene");
    auto& manager = scene.make<NewRegisterManager>("RegisterManager", addBench(scene, ""));
    // These two are set after make() returns, so the manager's constructor cannot rely on them.
    // The debug switch is shared with the live design's manager.
    manager.appver = settings().text("backend.app_version");
    manager.DebugMode = RegisterManager::DebugMode();
}

}  // namespace rz::workshop
