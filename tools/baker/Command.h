#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillrun {

using Arguments = std::span<const std::string>;

/// One thing that the baker can do.
struct Command {
    std::string_view name;
    /// The arguments as the help shows them: "FILE OUT.png [--zoom N]".
    std::string_view usage;
    std::string_view summary;
    /// Answers false when the arguments do not fit the usage, and throws a BakeError for any other fault.
    bool (*run)(Arguments arguments);
};

} // namespace quillrun
