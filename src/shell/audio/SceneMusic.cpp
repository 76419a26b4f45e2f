/*
 * Creates a scene's music and tap sources and the components that apply the stored sound settings
 * to them.
 */
#include "shell/audio/SceneMusic.h"

#include "engine/scene/Node.h"
#include "shell/audio/InGameSoundManager.h"
#include "shell/audio/_AudioManager.h"

namespace rz {

SoundSource& addSceneMusic(Node& scene, std::string clip) {
    SoundSource& music = addMusicPlayer(scene, std::move(clip));
    auto& click = scene.make<SoundSource>("SFX", Sound{.clip = "sound/tap"});
    // Needs both sources, since `_AudioManager` starts, stops or disables them according to the
    // stored switches.
    scene.make<_AudioManager>("AudioManager", music, click).node().add<InGameSoundManager>();
    return music;
}

SoundSource& addMusicPlayer(Node& scene, std::string clip) {
    return scene.make<SoundSource>("BGM", Sound{.clip = std::move(clip), .loop = true, .playOnWake = true});
}

}  // namespace rz
