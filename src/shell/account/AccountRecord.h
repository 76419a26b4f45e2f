#pragma once

#include <optional>

#include "records/replies/JsonRespon.h"
#include "shell/backend/Commands.h"

// What the start scene does with the account record, `loginState().DataRegister`.
namespace rz::account {

/// Writes the file and, for a family with an e-mail address, the cloud copy.
void SaveData();
/// Takes the names, birthday, gender and province that the backend knows.
void adoptIdentity(const JsonRespon::Data& data);
/// Remembers, also for later runs, whether the family plays without the cloud game service.
void setSkipGoogle(bool skip);
bool storedSkipGoogle();
/// The player at the cloud game service, unless the family plays without it.
std::optional<backend::Identity> identity();

/// Remembers that the worlds' files on this device are those of whoever has just come in.
void claimSaves();
/// Brings in the cloud's and the backend's copies of both worlds. False when one could not be read that might hold
/// progress which this device lacks: a world opened then would save its defaults over it.
/// Files that a guest or another family left give way to the account's own copies.
Task<bool> fetchSaves();

}  // namespace rz::account
