#pragma once

#include "shell/content/Assetbundle.h"

namespace rz::castle {

/// A new object of the castle's content, at once and in its place.
inline Node& createContent(const std::string& key, Node& parent, Vec3 position = {}) {
    return _Assetbundle::Instance->Instantiate(key, position, Quat(), parent, GameType::LumoraCastle);
}

}  // namespace rz::castle
