/*
 * Collects the game's faults through a console redirect as lines are logged, and judges them only
 * when a check is called, since the callback itself never throws.
 */
#include "tools/drive/ErrorWatch.h"

#include "tools/drive/Arguments.h"

#include <fmt/format.h>

namespace quillrun {

ErrorWatch::ErrorWatch(bool echo)
    : _redirect([this, echo](Severity severity, std::string_view line) {
          // The echo comes before the filter, so it shows harmless lines too.
          if (echo)
              fmt::print(stderr, "{}\n", line);
          if (Console::IsFault(severity, line))
              _unchecked.emplace_back(line);
      }) {}

void ErrorWatch::CheckLogged() {
    // Emptying the list first means that each error is judged once.
    for (const std::string& error : std::exchange(_unchecked, {})) {
        bool expected = false;
        for (Expectation& expectation : _expectations) {
            // One error may meet several expectations.
            if (error.find(expectation.text) != std::string::npos)
                expected = expectation.met = true;
        }
        if (!expected)
            throw DriveError("the game logged an error: " + error);
    }
}

void ErrorWatch::CheckExpected() const {
    for (const Expectation& expectation : _expectations) {
        if (!expectation.met)
            throw DriveError(fmt::format("the expected error '{}' never came", expectation.text));
    }
}

} // namespace quillrun
