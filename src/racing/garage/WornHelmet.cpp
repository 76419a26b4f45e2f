/*
 * Keeps one helmet name in the preferences under a fixed key; a new name replaces it.
 */
#include "racing/garage/WornHelmet.h"

#include "engine/storage/Prefs.h"

namespace rz::racing {
namespace {

constexpr const char* key = "WornHelmet";

}  // namespace

std::string wornHelmet() { return prefs().getText(key); }

void keepWornHelmet(const std::string& name) { prefs().setText(key, name); }

}  // namespace rz::racing
