/*
 * Declares the commands that store, return and delete saves.
 */
#pragma once

#include "server/api/Call.h"

namespace rz::server {

Json uploadSave(const Call& call);
Json downloadSave(const Call& call);
Json deleteSaves(const Call& call);

}  // namespace rz::server
