#pragma once

#include <optional>

#include "shell/content/GameType.h"
#include "widgets/Bar.h"
#include "widgets/Button.h"

namespace rz {

enum class AssetBundleCondition { Init, Checking, NeedUpdate, Downloading, Completed };

/// A world's card on the world choice. It shows what the content layer reports of that world; a tap downloads the
/// world, and once it is there, enters it.
class WorldButton : public Button {
public:
    struct Look {
        std::string title;
        PictureRef picture;
        Color color;
    };
    WorldButton(GameType world, const Look& look);

    /// Each time the world's content is found complete.
    std::function<void()> onComplete;
    std::function<void()> onEnter;

    void unlock();
    /// The world the family playing now entered last on this device, if it has entered one.
    static std::optional<GameType> lastEntered();

private:
    void onEnable() override;
    void DownloadOrStartGame();
    void GetDownloadSize(std::int64_t bytes);
    void GetDownloadPercentage(int percentage);
    void UpdateText(std::string text) { label->setText(std::move(text)); }
    void FinishInitializeAssetBundle(int world);
    std::string updateText() const;

    GameType tipeGame_;
    AssetBundleCondition condition_ = AssetBundleCondition::Checking;
    std::int64_t downloadSize_ = 0;
    Ref<PictureBox> art_;
    Ref<Widget> lock_;
    Ref<Bar> progress_;
};

}  // namespace rz
