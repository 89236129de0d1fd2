#pragma once

#include "engine/Core/Console.h"

#include <string>
#include <vector>

namespace quillrun {

/// Takes the game's log while it lives, and holds its errors against those that the script expects.
class ErrorWatch {
public:
    /// With `echo`, every line also goes to standard error.
    explicit ErrorWatch(bool echo);

    /// Excuses every later error that holds this text.
    void Expect(std::string text) { _expectations.push_back({std::move(text)}); }
    /// Throws DriveError for the first error since the last check that nobody expects.
    void CheckLogged();
    /// Throws DriveError for an expected error that has not come.
    void CheckExpected() const;

private:
    struct Expectation {
        std::string text;
        bool met = false;
    };

    std::vector<Expectation> _expectations;
    std::vector<std::string> _unchecked;
    Console::Redirect _redirect;
};

} // namespace quillrun
