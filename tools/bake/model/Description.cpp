/*
 * Replaces each "use" in a description by what it names, and reads values that have a short form.
 * resolve walks through the tree and used loads a named model or part, each calling the other
 * until no "use" is left.
 */
#include "bake/model/Description.h"

#include "engine/core/Text.h"

namespace rz::bake {
namespace {

constexpr int deepestUse = 12;

Json resolve(Job& job, const Json& json, int depth);

Json used(Job& job, const std::string& name, int depth) {
    // Depth grows with each use followed, not with nesting in a file. Twelve in a chain pass and
    // the thirteenth fails, whether or not there is a circle.
    if (depth > deepestUse) fail("models use each other in a circle, through \"{}\"", name);
    const auto path = split(name, '#');
    const Json file = job.readAs<Json>(path.front() + ".model.json");
    if (path.size() == 1) return resolve(job, file, depth);
    // A part written in the file itself is taken alone, so that parts of one file can use each other.
    const Json& part = file["parts"][path.back()];
    if (part.isNull()) fail("\"{}\" has no part \"{}\"", path.front(), path.back());
    return resolve(job, part, depth);
}

Json resolve(Job& job, const Json& json, int depth) {
    if (json.isArray()) {
        Json::Array items;
        for (const Json& item : json.items()) items.push_back(resolve(job, item, depth));
        return items;
    }
    if (!json.isObject()) return json;

    // The object's own keys are resolved before the merge, so that a "use" deeper within them is
    // already plain when it meets the base.
    Json own = Json::object();
    for (const auto& [key, value] : json.members())
        if (key != "use") own.set(key, resolve(job, value, depth));
    Json base;
    // Later names override earlier ones, and the object's own keys override them all.
    for (const std::string& name : strictly<Names>(json["use"])) base = merged(base, used(job, name, depth + 1));
    return merged(base, own);
}

}  // namespace

void Triple::readJson(const Json& json) {
    static_cast<Vec3&>(*this) = json.isNumber() ? Vec3(float(json.number())) : fromJson<Vec3>(json);
}

void Names::readJson(const Json& json) {
    vector::operator=(json.isText() ? vector{json.text()} : fromJson<vector>(json));
}

Json merged(const Json& base, const Json& changes) {
    if (!base.isObject() || !changes.isObject()) return changes;
    Json result = base;
    for (const auto& [key, change] : changes.members()) result.set(key, merged(base[key], change));
    return result;
}

Json withUsesResolved(Job& job, const Json& description) { return resolve(job, description, 0); }

}  // namespace rz::bake
