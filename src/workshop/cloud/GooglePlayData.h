#pragma once

#include "device/cloud/CloudGames.h"
#include "engine/scene/Component.h"
#include "records/VrumboPlayerData.h"

namespace rz::workshop {

/// An older gateway to the cloud game service, for the racing world alone: its saved game is a bare racing record,
/// and its outcomes go to the log. The first one survives scene changes; a later one stays in its scene.
class GooglePlayData : public Component {
public:
    static inline Ref<GooglePlayData> Instance;
    /// A read has succeeded in this run.
    static inline bool LoadSaveFile = false;

    /// The text last read, or the one to commit.
    std::string JsonSaveString;
    /// Empty after the read of an empty saved game.
    std::optional<VrumboPlayerData> playerData = VrumboPlayerData{};

    bool isLoginGoogle() const { return cloudGames().player().has_value(); }
    /// Signs in, or out.
    void LoginGooglePlay(bool login);
    void PostToLeaderboard(std::int64_t score, std::string idLeaderboard);
    /// Commits `JsonSaveString`, or reads the saved game.
    void OpenSave(bool saving) { run(open(saving)); }
    void DeleteSaveFile() { run(remove()); }
    /// Scores are only posted: this gateway reads none back.
    void GetDataScore() {}

private:
    void awake() override;

    Routine signIn();
    Routine report(std::int64_t score, std::string leaderboard);
    Routine open(bool saving);
    Routine read(SavedGame game);
    Routine remove();
};

}  // namespace rz::workshop
