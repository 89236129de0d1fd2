/*
 * Rebuilds a trial from single preference entries; a mask id of 0 falls through to a second entry,
 * and finished is left untouched.
 */
#include "app/Events/EventMask/EventMaskState.h"

#include "engine/Storage/Preferences.h"

namespace quillrun {

void EventMaskState::ReadOldSaves() {
    const Preferences& preferences = Preferences::current();
    timestamp = preferences.GetInt("ev.msk.sts");
    maskId = preferences.GetInt("ev.msk.mtt");
    if (maskId == 0)
        maskId = preferences.GetInt("ev.msk.mpr");
    unlocked = preferences.GetInt("ev.msk.unl") == 1;
}

} // namespace quillrun
