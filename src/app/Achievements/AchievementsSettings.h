#pragma once

#include "helpers/GameServices/AchievementType.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

#include <vector>

namespace quillrun {

struct AchievementGrade {
    /// The progress that completes the grade; above 0.
    int target = 0;

    QUILLRUN_FIELDS(target)
};

/// One graded goal.
struct AchievementData {
    /// A label for whoever edits the settings.
    std::string name;
    AchievementType type = AchievementType::CompleteStage;
    /// Whether reports add up. If not, the largest counts.
    bool cumulative = false;
    std::vector<AchievementGrade> grades;

    QUILLRUN_FIELDS(name, type, cumulative, grades)
};

/// The definitions of the achievements.
struct AchievementsSettings : QvScriptableSingleton<AchievementsSettings> {
    std::vector<AchievementData> achievements;

    /// Null for a type without a definition.
    static const AchievementData* AchievementWithType(AchievementType type);

    QUILLRUN_FIELDS(achievements)
};

} // namespace quillrun
