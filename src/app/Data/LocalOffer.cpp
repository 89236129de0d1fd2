/*
 * Holds the fixed cycle of offers and works out which turn is on or next at a given time.
 */
#include "app/Data/LocalOffer.h"

#include "engine/Math/Saturating.h"

#include <array>

namespace quillrun {
namespace {

constexpr std::array<LocalOffer, 3> Offers = {{
    {"zemra.ism.ocp0", 0, ProductId::CoinsPack0, 1100, 3},
    {"zemra.ism.ocp1", 1, ProductId::CoinsPack1, 3500, 3},
    {"zemra.ism.ocp2", 2, ProductId::CoinsPack2, 7100, 3},
}};

constexpr int Day = 24 * 60 * 60;
constexpr int WaitForFirstOffer = 2 * Day;
constexpr int WaitForLaterOffer = 5 * Day;
// The one day an offer is on plus the five days' wait for the next.
constexpr int Period = 6 * Day;

} // namespace

LocalOffer LocalOffer::AtTurn(int turn) {
    // Turn 4 of three offers gives index 1; a negative turn counts as 0.
    return Offers[static_cast<std::size_t>(std::max(turn, 0)) % Offers.size()];
}

LocalOffer LocalOffer::WithId(std::string_view id) {
    const auto offer = std::ranges::find(Offers, id, &LocalOffer::id);
    return offer != Offers.end() ? *offer : LocalOffer();
}

LocalOfferSchedule LocalOfferSchedule::CaughtUp(int now) const {
    if (start == 0)
        return {turn, SaturatingAdd(now, turn == 0 ? WaitForFirstOffer : WaitForLaterOffer)};
    // In 64 bits, as the difference of two ints may not fit an int. At exactly 0 the offer has
    // ended.
    const std::int64_t sinceEnd = std::int64_t{now} - start - TimeLimit;
    // Seven days after the start, sinceEnd is six days, so 6 / 6 + 1 = 2 offers have ended and the
    // start moves on by twelve days.
    const std::int64_t ended = sinceEnd < 0 ? 0 : sinceEnd / Period + 1;
    return {Saturated(turn + ended), Saturated(start + ended * Period)};
}

} // namespace quillrun
