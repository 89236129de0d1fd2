#pragma once

#include <string_view>
#include <vector>

namespace quillrun {

class Label;

/// The labels that are switched on, have a text, are not faded out and lie on the screen, in tree order.
std::vector<const Label*> VisibleLabels();

/// Whether a visible label holds this text, whatever its case.
bool ShowsText(std::string_view text);

} // namespace quillrun
