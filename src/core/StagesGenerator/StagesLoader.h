#pragma once

#include "core/StagesGenerator/SectionDeck.h"
#include "core/StagesGenerator/StageInfo.h"
#include "helpers/Singleton/KxSingleton.h"

#include <vector>

namespace quillrun {

/// The shipped stages, read once at start-up. Asking for one that does not exist throws std::out_of_range.
class StagesLoader final : public KxSingleton<StagesLoader> {
public:
    /// The event lists.
    static constexpr int ColorList = 0;
    static constexpr int SnakeList = 1;
    static constexpr int GemsList = 2;

    /// A resource that does not ship leaves its list empty; a damaged one throws a StageError.
    void PreloadStages();
    /// Lets a test or a tool play endless runs on sections of its own.
    void UseSections(SectionLists sections) { _sections = SectionDeck(std::move(sections)); }
    /// The same for the story and the event lists.
    void UseStages(std::vector<quillrun::StageInfo> story,
                   std::vector<std::vector<quillrun::StageInfo>> eventLists) {
        _stages = std::move(story);
        _eventStages = std::move(eventLists);
    }

    int stagesCount() const { return static_cast<int>(_stages.size()); }
    /// 0 for a list that does not exist.
    int EventStagesCount(int eventIndex) const;
    quillrun::StageInfo StageInfo(int stageIndex) const { return _stages.at(stageIndex); }
    quillrun::StageInfo EventStageInfo(int eventIndex, int stageIndex) const {
        return _eventStages.at(eventIndex).at(stageIndex);
    }

    const TileArray& SectionData(const ArcadeSectionInfo& section) const {
        return _sections.SectionData(section);
    }
    ArcadeSectionInfo GetRandomArcadeSectionInfo(SectionType type, int fromIndex, float cooldownValue,
                                                 bool inverted);

    /// Logs the numbers of the story stages that hold any of these tiles.
    void LogStagesWithTileType(const std::vector<LevelTileType>& types) const;

private:
    SectionDeck _sections;
    std::vector<quillrun::StageInfo> _stages;
    std::vector<std::vector<quillrun::StageInfo>> _eventStages;
};

} // namespace quillrun
