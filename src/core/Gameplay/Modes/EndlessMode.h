#pragma once

#include "core/Gameplay/Endless/SectionPlanner.h"
#include "core/Gameplay/Modes/RunMode.h"

namespace quillrun {

/// A mode without a fixed stage: sections are stacked up as the hero climbs.
class EndlessMode : public RunMode {
protected:
    /// The number built before the run begins.
    static constexpr int SectionsOnScreen = 7;

    /// Whether the hero has come near the end of what is built.
    bool needsSection() const;
    void BuildSection(const ArcadeSectionInfo& section, int wallsIndex, bool instant) const;

    SectionPlanner _planner;
};

} // namespace quillrun
