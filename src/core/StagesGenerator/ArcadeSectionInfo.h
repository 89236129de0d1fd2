#pragma once

#include "core/StagesGenerator/SectionType.h"

namespace quillrun {

/// Names one section by its place in its type's list, and says how it is to be built. A random draw reorders
/// that list, so fetch the tiles before drawing again.
struct ArcadeSectionInfo {
    ArcadeSectionInfo(SectionType sectionType, int sectionIndex, bool isInverted)
        : type(sectionType), index(sectionIndex), inverted(isInverted) {}

    SectionType type;
    int index;
    bool removeEnemies = false;
    bool inverted;
    bool addBonusHall = false;
};

} // namespace quillrun
