/*
 * Turns the name of a feature in a layout file into its `FeatureKind`.
 */
#include "bake/track/Layout.h"

namespace rz::bake {

void FeatureName::readJson(const Json& json) {
    static const std::map<std::string, FeatureKind> kinds{
        {"start", FeatureKind::Start}, {"pit", FeatureKind::Pit},      {"booster", FeatureKind::Booster},
        {"slow", FeatureKind::Slow},   {"jump", FeatureKind::Jump},    {"loop", FeatureKind::Loop},
        {"hump", FeatureKind::Hump},   {"tunnel", FeatureKind::Tunnel}};
    const auto found = kinds.find(json.text());
    // The match is exact, capitals included, and an unknown name is reported instead of leaving
    // the default kind.
    if (found == kinds.end()) fail("\"{}\" is nothing that can stand on a straight", json.text());
    kind = found->second;
}

}  // namespace rz::bake
