#pragma once

#include "app/Events/EventRange.h"

#include <algorithm>
#include <array>

namespace quillrun {

constexpr int BotGradesCount = 5;

/// A range for each grade of opponent, the strongest first.
using GradeRanges = std::array<EventRange, BotGradesCount>;

inline int DrawForGrade(const GradeRanges& ranges, int grade) {
    return ranges[std::clamp(grade, 0, BotGradesCount - 1)].randomValue();
}

} // namespace quillrun
