#pragma once

#include "engine/Core/Console.h"

#include <string>
#include <vector>

namespace quillrun {

/// Takes the log of this thread while it lives. An error line that the test has not taken fails the test.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    /// Every line so far, errors included.
    const std::vector<std::string>& lines() const { return _lines; }
    /// Whether an error that holds this text was logged; all such errors count as expected from now on.
    [[nodiscard]] bool TakeError(std::string_view text);

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    Console::Redirect _redirect;
};

} // namespace quillrun
