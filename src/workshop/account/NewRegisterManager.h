#pragma once

#include "records/RegisteredClass.h"
#include "records/replies/JsonRespon.h"
#include "workshop/account/SecondStartScreen.h"

namespace rz::workshop {

/// A second design of the start scene's account flow. Its login state is its own, so the worlds see a guest; with the
/// live design it shares only the account file and the stored choice to play without the cloud game service.
class NewRegisterManager : public Component {
public:
    using Panel = SecondStartScreen::Panel;
    static constexpr const char* boyToggle = "Laki Toggle";

    static inline Ref<NewRegisterManager> instance;
    static inline std::string app_version;
    /// Logged in or registered in this run.
    static inline bool login = false;
    static inline bool skipGoogle = false;
    static inline RegisteredClass DataRegister;
    static inline std::optional<JsonRespon> sign;

    explicit NewRegisterManager(Widget& canvas);

    std::string appver;
    /// Goes straight to the world choice.
    bool DebugMode = false;

    void RegisterParent() { run(checkParentName()); }
    void RegisterChild();
    /// Registers without the cloud game service.
    void Lewati();
    void RegisterGoogle() { run(CheckSaveGoogle()); }
    void UpgradeAcc() { run(UpgradeAccount()); }
    Routine UpgradeAccount();

    void OpenScene(Panel panel);
    void initializeGameSetting();
    void SaveData();

private:
    using Warning = SecondStartScreen::Warning;
    enum class SaveCopy { Cloud, Server };

    void awake() override;
    void start() override;

    Routine LoadData();
    Routine checkParentName();
    /// Writes the child form into the record. Gives the text of the first thing that is wrong, if any.
    std::optional<std::string> readChildForm();
    Routine checkEmail();
    Routine RegisterUser();
    Routine CheckSaveGoogle();
    Routine Login();
    void welcomeBack();
    Routine StartDeleteSaveFile(SaveCopy copy);

    Task<std::string> behindOverlay(Task<std::string> request);
    void setSkipGoogle(bool skip);
    void greet();
    void tell(std::string text, Warning label = Warning::LaterSteps);

    Ref<SecondStartScreen> screen_;
    /// The parent name was found free in this visit.
    bool isRegister_ = false;
};

}  // namespace rz::workshop
