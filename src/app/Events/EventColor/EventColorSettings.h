#pragma once

#include "app/Events/EventInfo.h"
#include "engine/Math/Color.h"
#include "engine/Render/SpriteFrames.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

#include <vector>

namespace quillrun {

/// The tuning of the colour quest, with its packs of pictures.
struct EventColorSettings : QvScriptableSingleton<EventColorSettings> {
    struct LevelImagesPack {
        /// The text key of its title.
        std::string id;
        SpriteFrames images;
        /// The gallery's thumbnail of each image.
        SpriteFrames previews;

        QUILLRUN_FIELDS(id, images, previews)
    };

    struct LevelColors {
        Color walls1;
        Color walls2;
        /// The picture's "_Color1" and "_Color2".
        Color imageBg;
        Color imageFg;

        QUILLRUN_FIELDS(walls1, walls2, imageBg, imageFg)
    };

    /// Used when the tuning has no calendar.
    EventInfo eventInfo;
    int stagesCount = 0;
    int revivesCount = 0;
    int attemptsMax = 0;
    /// Seconds.
    int attemptRestoreCooldown = 0;
    std::vector<LevelImagesPack> levelsImagesPacks;
    std::vector<LevelColors> levelsColors;

    int imagesPacksCount() const { return static_cast<int>(levelsImagesPacks.size()); }
    /// 0 for a pack that does not exist.
    int ImagesPackSize(int pack) const;
    const std::string& PacksNameKey(int pack) const { return levelsImagesPacks.at(pack).id; }
    const std::vector<Sprite>& LevelsImages(int pack) const { return levelsImagesPacks.at(pack).images; }
    const std::vector<Sprite>& LevelsPreviews(int pack) const { return levelsImagesPacks.at(pack).previews; }
    /// Set 0 for an index out of range, which a saved picture may hold.
    LevelColors ColorsWithIndex(int index) const;

    QUILLRUN_FIELDS(eventInfo, stagesCount, revivesCount, attemptsMax, attemptRestoreCooldown,
                    levelsImagesPacks, levelsColors)
};

} // namespace quillrun
