/*
 * Adds three empty star pictures to a showcase, the middle one higher than its neighbours.
 */
#include "app/UI/Popups/StarSlots.h"

#include "app/UI/Kit/Pictures.h"

namespace quillrun {

StarSlots AddStarSlots(Node& showcase) {
    constexpr float Spread = 36;
    constexpr float Drop = 9;
    const auto addSlot = [&](float x, float y) {
        return AddPicture(showcase, "ui/prizes/star-empty").Pin(At::Top, x, y).Mirrored();
    };
    // Braces evaluate from left to right, so the pictures are created in array order.
    return {addSlot(-Spread, -Drop), addSlot(0, -1), addSlot(Spread, -Drop)};
}

} // namespace quillrun
