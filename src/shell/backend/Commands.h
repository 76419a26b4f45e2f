#pragma once

#include "records/replies/Leaderboards.h"
#include "records/replies/Replies.h"
#include "shell/backend/Request.h"

// The backend's commands. Each function fills in the account's keys and the app version, so a sender is this short:
//
//     backend::racingSaveUpload(json).send();
//
//     const backend::Reply reply = co_await backend::castleScore(area, score).probeAndSend();
//     if (const auto result = reply.as<ScoreRespon>()) notice->setText(result->message);
namespace rz::backend {

// --- Accounts

/// The player at the cloud game service.
struct Identity {
    std::string gids, tokens;
};

struct Registration {
    std::string parent_uname, user_name, birthday, gender;
    std::optional<std::string> propinsi;
    std::string upline_code;  ///< left out when empty
    std::optional<Identity> identity;
};

/// Ties an account to an identity: "Successfully register" or "Username was exists".
Request upgrade(std::string parentName, const Identity& identity);
/// "Please update latest version", "Welcome back" with a `JsonRespon`, or "Invalid credentials".
Request login(std::string parentName, const std::optional<Identity>& identity);
/// A `FormRespon` that says "true" and "was unique", or "Username was exists".
Request checkParentName(std::string parentName);
/// A `FormRespon` that says "was unique" or "was exist".
Request checkEmail(std::string email);
Request loginByIdentity(const Identity& identity);
/// "Successfully register" with a `JsonRespon`, "Parent was exists", "Username was exists" or "Invalid referral id".
Request registration(const Registration& family);
/// "true" or "false".
Request deleteSaves(const Identity& identity);
/// For development: "true" when the test address accepts the pair.
Request testLogin(std::string username, std::string password);

// --- Saves: an upload says "true"; a download says "true" and is a `JsonSaveData`

Request racingSaveUpload(std::string json);
Request racingSaveDownload();
Request castleSaveUpload(std::string json);
Request castleSaveDownload();

// --- Both worlds

enum class Board { Monthly, Grand, Referral };

/// A code from a shop receipt. Belanji's receipts also have a transaction number; Warungo's have none.
struct Receipt {
    std::string code;
    std::optional<std::string> transaction;
};

/// Says "true" and is a `Banner`. Needs no login.
Request eventBanner();

// --- Racing world

/// "Successfully unlocked badge".
Request racingBadge(int badge);
/// `markerIds` are joined by ",".
Request racingMarkers(std::string markerIds);
/// A `ScoreRespon`.
Request racingScore(int area, int score);
/// "Success unlock marker" or "Success unlock bonus score" with a `JsonUniqueCode`; "Ticket was invalid",
/// "Error missing parameter" or "Ticket was expired".
Request racingReceipt(const Receipt& receipt);
Request carLevel(int markerId, int level);
/// Says "Vrumbo Leaderboard " and "Monthly", "Grand" or "Downline", and is a `JsonLeaderBoard`.
Request racingBoard(Board board);

// --- Castle world

Request castleBadge(int badge);
/// `markerIds` are joined by ",". A `JsonMarker`.
Request castleMarkers(std::string markerIds);
/// Says "Successfully saved score"; a `ScoreRespon`, which also reads as an `onlineScore`.
Request castleScore(int area, int score);
/// A `JsonMarker`.
Request castleMarkerCounts();
/// A `RefreshScore`.
Request castleAreaScore(int area);
/// "Success unlock" with a `responseCode`, "Ticket was invalid" or "Ticket was expired".
Request castleReceipt(const Receipt& receipt);
/// `stickerIds` are joined by ",".
Request castlePackaging(std::string stickerIds);
/// Says "true".
Request petLevel(int pet, int level);
/// A `Princessliderboard`.
Request castleBoard(Board board);

}  // namespace rz::backend
