#pragma once

#include <string_view>

namespace quillrun {

/// Pays for an item and answers true. A player who cannot afford it pays nothing, and is shown the way to
/// more coins.
bool SpendCoinsOrShowShop(int cost, std::string_view itemId);

} // namespace quillrun
