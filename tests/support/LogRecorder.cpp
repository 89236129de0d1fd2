/*
 * Records redirected log lines and, on destruction, fails the test for the faults that were not
 * taken.
 */
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace quillrun {

LogRecorder::LogRecorder()
    : _redirect([this](Severity severity, std::string_view line) {
          _lines.emplace_back(line);
          if (Console::IsFault(severity, line))
              _errors.emplace_back(line);
      }) {}

LogRecorder::~LogRecorder() {
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

bool LogRecorder::TakeError(std::string_view text) {
    // The number erased tells whether there was a match; errors taken here are gone when the
    // destructor reports the rest.
    return std::erase_if(_errors, [&](const std::string& error) { return error.find(text) != error.npos; }) >
           0;
}

} // namespace quillrun
