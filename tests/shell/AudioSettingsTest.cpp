/*
 * Drives the sound options through their widgets and checks what the audio state, the stored
 * preferences and the next scene make of them. Three tests enter a scene with music and an options
 * screen, show that screen and work its sliders and toggles by node name; the last wires one
 * slider and one toggle to the global volume. Entering the scene again replaces its widgets, so a
 * setting that is still there afterwards did not live in them.
 */
#include "shell/audio/OptionManager.h"
#include "shell/audio/SceneMusic.h"
#include "shell/audio/ToggleSoundManager.h"
#include "shell/audio/_AudioManager.h"
#include "support/EngineTest.h"
#include "widgets/Basics.h"

namespace rz {
namespace {

class AudioSettingsTest : public EngineTest {
protected:
    void enterScene() {
        world().replaceScene("Hall", [this](Node& scene) {
            addSceneMusic(scene, "music/start");
            options = addScreen(scene, castleTheme).add<OptionManager>("Options", fill());
        });
        frames(1);
    }
    template <class T>
    T& control(std::string_view name) {
        return scene().find(name)->get<T>();
    }

    Ref<OptionManager> options;
};

TEST_F(AudioSettingsTest, AFreshInstallHearsEverythingWhateverTheOtherWorldMuted) {
    audio().music = audio().effects = {.volume = 0.2f, .mute = true};
    enterScene();
    options->show();
    EXPECT_TRUE(audio().isPlaying("music/start"));
    for (const Audio::Channel& channel : {audio().music, audio().effects})
        EXPECT_TRUE(channel.volume == 1 && !channel.mute);
    EXPECT_FALSE(prefs().has("VolumeBGM"));
}

TEST_F(AudioSettingsTest, VolumesAreHeardAtOnceAndInTheNextScene) {
    enterScene();
    options->show();
    control<Slider>("SliderBGM").onChange(0.5f);
    control<Slider>("SliderSFX").onChange(0.25f);
    // The slider's 0.5 is heard as 0.4 in the running scene and as the full 0.5 only after the
    // next scene is entered, so the two expectations differ.
    EXPECT_FLOAT_EQ(audio().music.volume, 0.4f);

    enterScene();
    EXPECT_EQ(audio().music.volume, 0.5f);
    EXPECT_EQ(audio().effects.volume, 0.25f);
    options->show();
    EXPECT_EQ(control<Slider>("SliderSFX").value(), 0.25f);
}

TEST_F(AudioSettingsTest, WhatIsSwitchedOffStaysOffAndComesBackWithoutANewScene) {
    enterScene();
    options->show();
    for (const char* name : {"ToggleBGM", "ToggleSFX"}) control<Toggle>(name).click();

    enterScene();
    _AudioManager::instance->PlayButtonSFX();
    EXPECT_FALSE(audio().isPlaying("music/start") || audio().isPlaying("sound/tap"));
    EXPECT_EQ(audio().effects.volume, 0);
    options->show();
    EXPECT_TRUE(control<Slider>("SliderBGM").locked());

    // No scene is entered after these clicks: the toggle itself must bring the music back, while
    // the tap sound needs a new PlayButtonSFX().
    for (const char* name : {"ToggleBGM", "ToggleSFX"}) control<Toggle>(name).click();
    _AudioManager::instance->PlayButtonSFX();
    EXPECT_TRUE(audio().isPlaying("music/start") && audio().isPlaying("sound/tap"));
    EXPECT_FALSE(control<Slider>("SliderBGM").locked());
}

TEST_F(AudioSettingsTest, TheGlobalMuteFollowsTheSliderAndUnmutesToHalf) {
    Canvas& screen = addScreen(scene(), racingTheme);
    auto& slider = screen.add<Slider>("Volume", fill());
    Toggle& toggle = addSwitch(screen, "Mute", fill());
    auto& pad = scene().add<ToggleSoundManager>(scene().add<AudioManager>(slider, toggle), toggle);
    EXPECT_EQ(prefs().getFloat("GlobalVolume"), 1);
    EXPECT_TRUE(toggle.isOn());

    // A slider at 0 counts as muted and switches the toggle off. Unmuting from the pad then gives
    // 0.5, not the 1 that was set before.
    slider.onChange(0);
    EXPECT_FALSE(toggle.isOn());
    pad.GamePadMuteUnMuteSound();
    EXPECT_EQ(audio().listenerVolume, 0.5f);
    EXPECT_EQ(slider.value(), 0.5f);
}

}  // namespace
}  // namespace rz
