#pragma once

#include "engine/core/Json.h"
#include "engine/routine/Future.h"
#include "engine/scene/Component.h"
#include "records/UserSaveData.h"

namespace rz {

struct GoogleInformation {
    std::string UserToken;  ///< sent as `tokens`; never to be logged
    std::string email, gids;
};

enum class CloudLoad { Found, Absent, Failed };

/// The gateway to the cloud game service. It signs in, and keeps one document with both worlds' records and the
/// account record in step with the cloud saved game. It survives scene changes, and a second one destroys its node.
///
/// Two rules keep progress safe. Nothing is written before the cloud's copy has been read. And a read never replaces a
/// part of the document that has changed here since the two were last alike.
class GooglePlayManager : public Component {
public:
    static inline Ref<GooglePlayManager> Instance;
    static constexpr std::string_view savedGameName = "RegistSave";

    /// The gateway if saves get a cloud copy, as those of an account with an e-mail address do; else null.
    static GooglePlayManager* ofAccount();

    UserSaveData userDetailInformation;
    GoogleInformation G_info;
    std::string loginStatus;  ///< "berhasil", "gagal", or empty while there is no answer
    std::string saveGoogle;   ///< "ada", "gada", or empty before the first load and after a failed one
    bool isLoaded = false;    ///< the last load has ended, well or not

    /// True once signed in. This and `load` go on whether or not anyone awaits them.
    Future<bool> LoginGoogle();
    void SignoutGoogle();

    /// Reads the saved game into the document. Fails while nobody is signed in.
    Future<CloudLoad> load();
    /// Writes the document, after a read if there has been none. Does nothing unless `canSave`.
    void save();
    void SaveorLoadData(int isSave);
    /// Signed in, and not kept from writing by a first read that failed.
    bool canSave() const;

    /// Takes the backend's copy of a world into the document, if it carries its new-save flag. A store that has no file
    /// starts from there.
    void adoptServerCopy(LumoraCastlePlayerData copy);
    void adoptServerCopy(VrumboPlayerData copy);

private:
    void awake() override;
    void start() override;

    Routine signIn(Future<bool> result);
    void beginWork();
    Routine work();
    Task<CloudLoad> read();
    Routine write();
    void takeUnchangedParts(const UserSaveData& cloud);

    /// The document as it was when it last agreed with the cloud, or at the sign-in.
    Json agreed_;
    enum class CloudCopy { Unread, Unreadable, Read } cloudCopy_ = CloudCopy::Unread;
    std::optional<Future<bool>> signingIn_;
    std::optional<Future<CloudLoad>> wantedLoad_;
    bool wantsSave_ = false;
    RoutineHandle worker_;
};

}  // namespace rz
