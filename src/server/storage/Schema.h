#pragma once

#include "server/storage/Database.h"

namespace rz::server {

// A `world` is 0 for racing and 1 for the castle. Of keys and tokens only the digest is stored.
inline constexpr Database::Sql schema = R"(
    CREATE TABLE IF NOT EXISTS identities (gids TEXT PRIMARY KEY, token_digest TEXT NOT NULL) WITHOUT ROWID;

    -- A guest who has signed in but not yet registered has no child, and perhaps no parent.
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, parent TEXT COLLATE NOCASE UNIQUE, child TEXT COLLATE NOCASE UNIQUE,
        birthday TEXT, gender TEXT, province TEXT, gids TEXT, referral_code TEXT NOT NULL UNIQUE, upline INTEGER);

    CREATE TABLE IF NOT EXISTS logins (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, key_digest TEXT NOT NULL, token_digest TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS saves (account INTEGER, world INTEGER, json TEXT NOT NULL, PRIMARY KEY (account, world));

    CREATE TABLE IF NOT EXISTS scores (
        account INTEGER, world INTEGER, area INTEGER, month TEXT, points INTEGER NOT NULL,
        PRIMARY KEY (account, world, area, month)) WITHOUT ROWID;

    -- One row for each day on which a marker was reported.
    CREATE TABLE IF NOT EXISTS markers (
        account INTEGER, world INTEGER, marker INTEGER, day TEXT,
        PRIMARY KEY (account, world, marker, day)) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS packagings (
        account INTEGER, packaging INTEGER, PRIMARY KEY (account, packaging)) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS levels (
        account INTEGER, world INTEGER, marker INTEGER, level INTEGER NOT NULL,
        PRIMARY KEY (account, world, marker)) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS badges (
        account INTEGER, world INTEGER, badge INTEGER, PRIMARY KEY (account, world, badge)) WITHOUT ROWID;

    -- `marker` is -1 for a code that gave points.
    CREATE TABLE IF NOT EXISTS receipts (
        world INTEGER, code TEXT, account INTEGER NOT NULL, marker INTEGER NOT NULL,
        PRIMARY KEY (world, code)) WITHOUT ROWID;
)";

}  // namespace rz::server
