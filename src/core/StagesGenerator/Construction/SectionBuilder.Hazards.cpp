#include "core/StagesGenerator/Construction/SectionBuilder.h"

namespace quillrun {

void SectionBuilder::ProcessMonkeysAndSnakes() {}

WallController* SectionBuilder::PlacePopOutBlock(int) const {
    return nullptr;
}

void SectionBuilder::AddBats() {}

bool SectionBuilder::AddHazardTile(int) {
    return false;
}

} // namespace quillrun
