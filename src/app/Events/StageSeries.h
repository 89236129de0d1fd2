#pragma once

#include "core/StagesGenerator/StageInfo.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quillrun {

/// What the colour quest and the gems seeker share: stages that are won in order, each mirrored and turned.
struct StageSeries {
    static constexpr int FlipsCount = 4;

    /// The first that is not won, or null.
    template <class Level>
    static Level* Active(std::vector<Level>& stages) {
        const auto found = std::ranges::find(stages, false, &Level::completed);
        return found == stages.end() ? nullptr : &*found;
    }

    template <class Level>
    static std::optional<Level> CopyOfActive(std::vector<Level>& stages) {
        const Level* active = Active(stages);
        return active ? std::optional(*active) : std::nullopt;
    }

    /// The first when none is won.
    template <class Level>
    static Level LastWon(const std::vector<Level>& stages) {
        if (stages.empty())
            return {};
        const auto found = std::ranges::find(stages.rbegin(), stages.rend(), true, &Level::completed);
        return found == stages.rend() ? stages.front() : *found;
    }

    static void Flip(StageInfo& stage, int flipIndex) {
        if (flipIndex == 1 || flipIndex == 3)
            stage.FlipHorizontal();
        if (flipIndex == 2 || flipIndex == 3)
            stage.FlipVertical();
    }

    static void Rotate(StageInfo& stage, int rotateIndex) {
        if (rotateIndex == 1)
            stage.RotateCW();
        else if (rotateIndex == 2)
            stage.RotateCCW();
    }
};

} // namespace quillrun
