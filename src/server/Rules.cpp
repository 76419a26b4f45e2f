/*
 * Gathers the rules and the sizes of the card tables from three baked packs, then lays the data
 * folder's own file over them, so that its values win.
 */
#include "server/Rules.h"

#include "engine/content/Pack.h"

namespace rz::server {

Rules Rules::load(const Path& bakedFolder, const Path& dataFolder) {
    // An unknown key is an error, so a misspelt rule does not pass unnoticed.
    auto rules =
        fromJson<Rules>(Json::parse(Pack(bakedFolder / "host.pack").read("host/rules.json")), UnknownKeys::Refuse);

    const Json badges = Json::parse(Pack(bakedFolder / "racing.pack").read("racing/badges.json"));
    for (const Json& badge : badges.items()) rules.racingBadgeRewards.push_back(fromJson<int>(badge["reward"]));

    const Json cards = Json::parse(Pack(bakedFolder / "app.pack").read("cards/castle.json"));
    // Adds up over the characters: two with 6 and 3 cards make 9.
    for (const Json& character : cards["characters"].items())
        rules.castleCards += int(character["cards"].items().size());
    rules.castlePackagings = int(cards["packagings"].items().size());

    const Path ownRules = dataFolder / "rules.json";
    try {
        // Without such a file the baked rules stand as they are.
        if (const auto text = readFile(ownRules)) readJson(Json::parse(*text), rules, UnknownKeys::Refuse);
    } catch (const std::runtime_error& error) {
        fail("{}: {}. Mend or remove it; content/host/rules.json shows every rule.", ownRules.string(), error.what());
    }
    return rules;
}

}  // namespace rz::server
