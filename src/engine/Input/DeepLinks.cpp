/*
 * Hands at most one waiting link per call to the subscribers of `OnActivated`.
 */
#include "engine/Input/DeepLinks.h"

#include "engine/Device/System.h"

namespace quillrun {

void DeepLinks::Announce(System& system) {
    if (!OnActivated.hasSubscribers())
        return;
    if (const auto link = system.TakeLink())
        OnActivated.Raise(*link);
}

} // namespace quillrun
