#pragma once

#include "engine/Render/Bitmap.h"

#include <string>

namespace quillrun {

constexpr int CaptionHeight = 12;

/// The small print of the baker's sheets. It has printable ASCII only.
void DrawCaption(Bitmap& page, Vec2i topLeft, std::string caption);
int CaptionWidth(std::string caption);

} // namespace quillrun
