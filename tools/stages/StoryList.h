#pragma once

#include "tools/stages/Proving.h"

#include <mutex>

namespace quillrun {

/// The stored solutions of the story stages, for story runs and for the lava tower.
class StoryBooks {
public:
    explicit StoryBooks(const std::filesystem::path& assets)
        : _story(assets, "story"), _lava(assets, "lava") {}

    const Solution* Find(GameplayType mode, int stageIndex) const;
    /// Writes it to its file at once. Any thread may call it.
    void Store(GameplayType mode, int stageIndex, const Solution& solution);

private:
    SolutionBook _story;
    SolutionBook _lava;
    std::mutex _writing;
};

/// Holds the story stages to their rules and replays their stored solutions, the lava tower's included.
Tally CheckStory(const ProvingOptions& options);

/// Searches for a solution of each story stage and stores those that it finds.
Tally SolveStory(const ProvingOptions& options);

} // namespace quillrun
