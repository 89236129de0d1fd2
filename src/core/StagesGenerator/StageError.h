#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace quillrun {

/// Stage data that cannot be read or written. The message says where and why.
class StageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    StageError(std::string_view file, int line, std::string_view reason)
        : std::runtime_error(fmt::format("{}:{}: {}", file, line, reason)) {}
};

} // namespace quillrun
