#pragma once

#include <functional>

namespace quillrun {

class RunHarness;

/// Endless runs for tests and benchmarks that do not depend on the shipped sections: plain sections of every
/// type, and a player who is just good enough for them.
struct PracticeClimb {
    /// Hands the sections to the StagesLoader.
    static void UseSections();

    /// Swipes upwards, or towards the next way up, until `done` or for this long. Answers `done`.
    static bool Until(RunHarness& harness, const std::function<bool()>& done, float seconds = 60);
    /// The same, but takes any bonus door that it sees.
    static bool ThroughDoorsUntil(RunHarness& harness, const std::function<bool()>& done, float seconds = 60);
};

} // namespace quillrun
