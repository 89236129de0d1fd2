/*
 * Tells when the hero needs another section, and hands a planned section to the stage constructor
 * as tiles. BossMode asks on each physics step and builds one section at most in answer.
 */
#include "core/Gameplay/Modes/EndlessMode.h"

#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "core/StagesGenerator/StagesLoader.h"

namespace quillrun {

bool EndlessMode::needsSection() const {
    constexpr float BuildAhead = 2.4f;
    // With the end of the build at 10, a hero at 7.5 still has 2.5 ahead and gets nothing; at 7.7
    // a section is due.
    return gc().constructor().sectionOffset().y - hero().position().y < BuildAhead;
}

void EndlessMode::BuildSection(const ArcadeSectionInfo& section, int wallsIndex, bool instant) const {
    using enum SectionType;
    // A flat array of rows, each SectionWidth long. The height is worked out from its size, so an
    // incomplete row would not be counted.
    const TileArray& tiles = StagesLoader::Instance().SectionData(section);
    gc().constructor().AddTiles({.tiles = tiles,
                                 .wallsIndex = wallsIndex,
                                 .inverted = section.inverted,
                                 .removeEnemies = section.removeEnemies,
                                 .width = SectionWidth,
                                 .height = tiles.size() / SectionWidth,
                                 .bonusSection = section.type == BonusRun || section.type == BonusPipes ||
                                                 section.type == BonusSnakes},
                                instant);
}

} // namespace quillrun
