/*
 * Decides whether a mask is open: an override rule, when one is set, answers alone, otherwise the
 * catalogue entry and the season do.
 */
#include "app/Data/MaskOwnership.h"

#include "core/Masks/MasksSettings.h"

namespace quillrun {

bool MaskOwnership::IsMaskPurchased(int maskId) {
    if (*_override)
        return (*_override)(maskId);
    const MaskData* mask = MasksSettings::FindMaskData(maskId);
    if (!mask || mask->type == MaskType::Undefined)
        return false;
    return mask->type != MaskType::NewYearSpecial || MasksSettings::isNewYearSeason();
}

} // namespace quillrun
