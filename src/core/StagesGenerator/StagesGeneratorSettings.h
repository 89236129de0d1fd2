#pragma once

#include "engine/Storage/Fields.h"
#include "helpers/Singleton/KxScriptableSingleton.h"

#include <vector>

namespace quillrun {

/// How many stages ship. The loader needs only the number of event lists.
struct StagesGeneratorSettings : KxScriptableSingleton<StagesGeneratorSettings> {
    int storyStagesCount = 0;
    std::vector<int> eventStagesCount;

    static int eventsCount() { return static_cast<int>(Instance().eventStagesCount.size()); }

    QUILLRUN_FIELDS(storyStagesCount, eventStagesCount)
};

} // namespace quillrun
