#pragma once

#include "racing/race/Game_Manager.h"

// A track scene is the same whether the hub or the kit's menu has opened it, but for how the race is set and ends.
namespace rz::racing {

class LoadAScene;
class Menu_Manager;

bool cameFromKit();

/// The race as the kit's menu has asked for it; unchanged for one that comes from the hub.
RaceSetup withKitChoices(RaceSetup race);

/// Gives the track's canvas the pages that follow a kit race, and returns the number of the first.
int addKitFinishPages(Menu_Manager& pages, LoadAScene& loading);

}  // namespace rz::racing
