/*
 * Finds a step by its index field, not its place; the first match wins.
 */
#include "app/Offers/OfferData.h"

namespace quillrun {

const OfferStep* OfferData::GetStepWithIndex(int index) const {
    const auto step = std::ranges::find(steps, index, &OfferStep::index);
    return step != steps.end() ? &*step : nullptr;
}

} // namespace quillrun
