#pragma once

#include <map>

#include "engine/content/Pack.h"
#include "engine/core/Json.h"

namespace rz::bake {

class Oven;

/// What one source turned into, and from what.
struct Baked {
    struct Input {
        std::string file, digest;
        RZ_FIELDS(file, digest)
    };
    std::vector<Input> inputs;
    std::vector<Pack::Entry> entries;
    RZ_FIELDS(inputs, entries)
};

/// The baking of one source. Whatever a baker reads through its job is noted, and a change to it bakes the source
/// again. Jobs run side by side on several threads. To refuse bad data, `fail` with the reason.
class Job {
public:
    Job(Oven& oven, std::string source, std::string name)
        : source(std::move(source)), name(std::move(name)), oven_(oven) {}

    const std::string source;  ///< the path under content/: "castle/hall/day.svg"
    const std::string name;    ///< the asset's name: "castle/hall/day"

    /// `file` is a path under content/.
    Bytes read(const std::string& file);
    /// Reads a JSON description, refusing keys that `T` does not have.
    template <class T>
    T readAs(const std::string& file) {
        const Bytes text = read(file);
        try {
            return fromJson<T>(Json::parse(text), UnknownKeys::Refuse);
        } catch (const std::runtime_error&) {
            if (file == source) throw;
            detail::rethrowAt(file);
        }
    }
    /// The entries that another source bakes into.
    const std::vector<Pack::Entry>& entriesOf(const std::string& otherSource);
    const Path& contentFolder() const;

    /// Adds an entry (an asset's name and the ending of its kind) to the pack that its name belongs to.
    void emit(std::string entry, Bytes bytes) { baked_.entries.push_back({std::move(entry), std::move(bytes)}); }

private:
    friend class Oven;
    Oven& oven_;
    Baked baked_;
};

/// Turns one kind of source into pack entries.
struct Baker {
    /// The first baker whose ending fits takes the source.
    std::string ending;
    /// The project's files and folders whose change makes this baker's earlier results stale.
    std::vector<std::string> code;
    void (*bake)(Job& job);
};

}  // namespace rz::bake
