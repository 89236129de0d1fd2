#pragma once

#include "app/Data/DataManager.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"

namespace quillrun {

/// Tells analytics what the player did in the settings, such as "music_off".
inline void ReportSetting(std::string_view action) {
    DataManager::Instance().LogFirebaseEvent(FirebaseEvent::settings, {{FirebaseParameters::action, action}});
}

} // namespace quillrun
