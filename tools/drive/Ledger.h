#pragma once

#include <optional>
#include <string>

namespace quillrun {

/// What has gone below zero that never may, however the game was pushed: a balance, the cards of a mask or
/// powerup, or the price of an upgrade; nothing when all is in order.
std::optional<std::string> FindDebt();

} // namespace quillrun
