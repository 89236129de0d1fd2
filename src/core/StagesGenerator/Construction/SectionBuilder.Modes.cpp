#include "core/StagesGenerator/Construction/SectionBuilder.h"

namespace quillrun {

void SectionBuilder::ProcessNewSnakes() {}

void SectionBuilder::AddBomb(int) {}

} // namespace quillrun
