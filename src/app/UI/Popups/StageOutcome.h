#pragma once

#include <string_view>

namespace quillrun {

/// Tells analytics how the player left the popup that closed a stage.
void ReportResultWindow(std::string_view action);

} // namespace quillrun
