#include "core/StagesGenerator/Construction/SectionBuilder.h"

namespace quillrun {

void SectionBuilder::AddRotors() {}

void SectionBuilder::HandToRotor(int, GameSuperObject&) const {}

void SectionBuilder::AddWallsSwitchers() {}

void SectionBuilder::AddPortals() {}

void SectionBuilder::AddLightBalls() {}

void SectionBuilder::AddPlatforms() {}

bool SectionBuilder::AddMechanismTile(int) {
    return false;
}

} // namespace quillrun
