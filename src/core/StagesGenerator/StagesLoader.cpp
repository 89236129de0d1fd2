/*
 * Fills the stage lists from resources and answers queries on them. PreloadStages reads sections,
 * story and event lists in turn, and the later calls work on what it stored. Section draws go to
 * the SectionDeck, which they reorder.
 */
#include "core/StagesGenerator/StagesLoader.h"

#include "core/StagesGenerator/StagesGeneratorSettings.h"
#include "core/StagesGenerator/TileLegend.h"
#include "engine/Core/Random.h"
#include "engine/Storage/Resources.h"
#include "helpers/Logs/KxLog.h"

#include <fmt/ranges.h>

namespace quillrun {

namespace {

std::string ReadIfShipped(std::string_view name) {
    const Resources resources = Resources::current();
    return resources.Exists(name) ? resources.Read(name) : std::string();
}

} // namespace

void StagesLoader::PreloadStages() {
    UseSections(StageBytes::ReadSections(ReadIfShipped(StageBytes::SectionsResource)));
    _stages = StageBytes::ReadStages(ReadIfShipped(StageBytes::StoryResource));
    // Without this, a second preload would append the event lists again. A list's position is its
    // event index.
    _eventStages.clear();
    for (int i = 0; i < StagesGeneratorSettings::eventsCount(); ++i)
        _eventStages.push_back(StageBytes::ReadEventStages(ReadIfShipped(StageBytes::EventResource(i)), i));
}

int StagesLoader::EventStagesCount(int eventIndex) const {
    // Checked by hand because operator[] does not check its index.
    const bool exists = eventIndex >= 0 && eventIndex < std::ssize(_eventStages);
    return exists ? static_cast<int>(_eventStages[eventIndex].size()) : 0;
}

ArcadeSectionInfo StagesLoader::GetRandomArcadeSectionInfo(SectionType type, int fromIndex,
                                                           float cooldownValue, bool inverted) {
    return _sections.GetRandomArcadeSectionInfo(
        type, fromIndex, cooldownValue, inverted,
        [](int from, int below) { return Random::Range(from, below); });
}

void StagesLoader::LogStagesWithTileType(const std::vector<LevelTileType>& types) const {
    std::vector<int> numbers;
    // The type needs its namespace here, since the class has a method of the same name.
    for (const quillrun::StageInfo& stage : _stages)
        if (std::ranges::find_first_of(stage.tiles, types) != stage.tiles.end())
            numbers.push_back(stage.index + 1);
    // Stage numbers are one above the index, so index 4 shows as 5. `types` must not be empty, and
    // only its first entry is named in the log.
    KxLog::Green(fmt::format("[StagesGenerator] LogStagesWithTileType: {} list: {}", ToString(types.at(0)),
                             fmt::join(numbers, ", ")));
}

} // namespace quillrun
