#pragma once

#include "app/Saves/SavesManager.h"
#include "engine/Math/Saturating.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"
#include "helpers/TimeManager/QvTimeManager.h"

/// The shorthands that the source files of the model share.
namespace quillrun::data_access {

inline SaveData& Save() {
    return SavesManager::saveData();
}

inline GameProgressData& Progress() {
    return SavesManager::gameProgress();
}

inline const QvRemoteConfigValues& Tuning() {
    return QvRemoteConfig::values();
}

inline int Now() {
    return QvTimeManager::UnixUtcNow();
}

/// A saved counter may hold anything, so it stops at the ends of its range.
inline void Add(int& counter, int value) {
    counter = SaturatingAdd(counter, value);
}

} // namespace quillrun::data_access
