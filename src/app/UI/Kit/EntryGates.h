#pragma once

#include "app/UI/Kit/Widget.h"
#include "engine/UI/CanvasGroup.h"

namespace quillrun {

/// The open gates through which the hero enters a run. On a parent that covers the screen they stand exactly
/// where the run's own do, so that one screen can hand them over to the next.
Widget<CanvasGroup> AddEntryGates(Node& parent);

} // namespace quillrun
