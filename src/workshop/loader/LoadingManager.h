#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "shell/content/GameType.h"
#include "widgets/Bar.h"

namespace rz::workshop {

enum class LoadingPanelConfig { BigQvDownload, BigZbDownload, SmallMainCenterButton };
enum class StateCondition { None, Checking, NeedDownload, Downloading, Completed };

/// A debug loading screen for `_ManagerPreload`. Each world has a big panel whose button downloads or loads it, and
/// the small panel shows how that goes.
class _LoadingManager : public Component {
public:
    /// A world's state, and the widgets that show it.
    struct WorldPanel {
        Ref<Widget> bigPanel;
        Ref<Label> checking;
        Ref<Label> download;  ///< its parent is the progress box
        Ref<Bar> image;
        StateCondition assetStatus = StateCondition::None;
        std::optional<std::int64_t> downloadSize;
    };

    /// Opens the big panel of the world `gender` by itself.
    bool debugMode = false;
    GameType gender = GameType::Vrumbo;
    Ref<Widget> smallPanel;
    bool onDownloadAsset = false, onLoadAsset = false;

    WorldPanel& of(GameType world) { return worlds_[int(world)]; }
    static LoadingPanelConfig bigPanelOf(GameType world);

    void SetPanelLoading(LoadingPanelConfig panel);
    void QvButtonDownload() { pressButtonOf(GameType::Vrumbo); }
    void ZbButtonDownload() { pressButtonOf(GameType::LumoraCastle); }

private:
    void onEnable() override;
    void onDisable() override;
    void start() override;

    Routine checkStatus(GameType world);
    void pressButtonOf(GameType world);
    Routine download(GameType world);
    void onRacingPercentage(float fraction) { showPercentage(GameType::Vrumbo, fraction); }
    void onCastlePercentage(float fraction) { showPercentage(GameType::LumoraCastle, fraction); }
    void showPercentage(GameType world, float fraction);
    void endDownload(GameType world);
    Routine load(GameType world);
    void offerAnotherTry(GameType world);
    void setStatus(GameType world, StateCondition status, std::string text);

    std::array<WorldPanel, 2> worlds_;
    LoadingPanelConfig panelCondition_ = LoadingPanelConfig::SmallMainCenterButton;
};

}  // namespace rz::workshop
