#pragma once

#include <string>
#include <vector>

namespace quillrun {

class Driver;

/// Runs frames until touches count and the texts and buttons stand still. What never does gets a few seconds.
void ComeToRest(Driver& driver);

/// What is wrong with the look of the top popup or overlay, or else of the screen: a line for each finding.
std::vector<std::string> Lint();

} // namespace quillrun
