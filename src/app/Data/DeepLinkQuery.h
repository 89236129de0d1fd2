#pragma once

#include <map>
#include <optional>
#include <string>

namespace quillrun {

/// The key=value pairs after an address's "?"; nothing when it has none. A later pair replaces an earlier
/// one, and a piece that is no pair is skipped. The path of a challenge counts as a first action=challenge.
std::optional<std::map<std::string, std::string>> ParseDeepLinkQuery(std::string_view url);

} // namespace quillrun
