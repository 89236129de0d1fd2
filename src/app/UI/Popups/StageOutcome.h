#pragma once

#include <string_view>

namespace quillrun {

class ESFooterController;

/// Tells analytics how the player left the popup that closed a stage.
void ReportResultWindow(std::string_view action);
/// The skulls league's strip moves the player to its new place once the strip has slid in.
void RankOnceTheStripIsIn(ESFooterController& strip);

} // namespace quillrun
