/*
 * Looks up packs and colours by index, with a fallback for an index that no longer fits the
 * tuning.
 */
#include "app/Events/EventColor/EventColorSettings.h"

#include "app/Events/Indexes.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(EventColorSettings);

int EventColorSettings::ImagesPackSize(int pack) const {
    return IsIndex(pack, imagesPacksCount()) ? static_cast<int>(LevelsImages(pack).size()) : 0;
}

EventColorSettings::LevelColors EventColorSettings::ColorsWithIndex(int index) const {
    if (levelsColors.empty())
        return {};
    // With 3 sets, index 5 gives set 0.
    return levelsColors[IsIndex(index, std::ssize(levelsColors)) ? index : 0];
}

} // namespace quillrun
