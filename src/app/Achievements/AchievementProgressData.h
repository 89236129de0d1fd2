#pragma once

#include "engine/Storage/Fields.h"
#include "helpers/GameServices/AchievementType.h"

namespace quillrun {

/// An achievement as older saves hold it. Its place in the list tells its type.
struct AchievementProgressDataOld {
    int id = 0;
    int value = 0;

    QUILLRUN_FIELDS(id, value)
};

/// How far the player has come in one achievement.
struct AchievementProgressData {
    AchievementType type = AchievementType::CompleteStage;
    int value = 0;

    QUILLRUN_FIELDS(type, value)
};

} // namespace quillrun
