/*
 * Shortens currency amounts for display and sets which blocks of the currency row are shown.
 */
#include "app/UI/Main/Header/BlockHeaderController.h"

#include "app/UI/Kit/Buttons/ButtonExt.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

struct Magnitude {
    int unit;
    std::string_view suffix;
};

// Largest first, since ConvertValue takes the first unit that the value reaches.
constexpr Magnitude Magnitudes[] = {{1'000'000'000, "|B"}, {1'000'000, "|M"}, {1'000, "|K"}};

} // namespace

std::string BlockHeaderController::ShortValue::text() const {
    return fmt::format("{:.{}f}{}", value, decimals, suffix);
}

BlockHeaderController::ShortValue BlockHeaderController::ConvertValue(int value) {
    for (const auto& [unit, suffix] : Magnitudes) {
        if (value < unit)
            continue;
        const float converted = static_cast<float>(value) / static_cast<float>(unit);
        // About three digits remain: 1,500 gives "1.50|K", 12,345 gives "12.3|K" and 250,000 gives
        // "250|K".
        return {converted, suffix, converted >= 100 ? 0 : converted >= 10 ? 1 : 2};
    }
    // Values below 1,000 stay whole, without a suffix.
    return {static_cast<float>(value), {}, 0};
}

void BlockHeaderController::WhenCreated() {
    _view.blockCoins->SetActive(true);
    _view.blockShields->SetActive(true);
    // Both belong to a store, and the game has none.
    _view.blockSkipits->SetActive(false);
    _view.btnAddCoins->node().SetActive(false);
}

} // namespace quillrun
