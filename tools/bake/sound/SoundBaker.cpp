/*
 * Bakes sound sources into Vorbis clips: a tune becomes one stereo clip under the job's name, and
 * a table of effects one mono clip for each entry, beside that name.
 */
#include "bake/sound/SoundBaker.h"

#include "bake/sound/Effect.h"
#include "bake/sound/Tune.h"
#include "bake/sound/Vorbis.h"

namespace rz::bake {

void bakeTune(Job& job) {
    const Wave wave = job.readAs<Tune>(job.source).render();
    job.emit(fmt::format("{}{}", job.name, SoundClip::ending), encodeVorbis(wave, Channels::Stereo));
}

void bakeEffects(Job& job) {
    // A job named "ui/sounds" puts its entry "click" at "ui/click".
    const std::string folder = Path(job.name).parent_path().generic_string();
    for (const auto& [name, effect] : job.readAs<std::map<std::string, Effect>>(job.source)) {
        try {
            job.emit(fmt::format("{}/{}{}", folder, name, SoundClip::ending),
                     encodeVorbis(effect.render(), Channels::Mono));
        } catch (const std::runtime_error&) {
            detail::rethrowAt(name);
        }
    }
}

}  // namespace rz::bake
