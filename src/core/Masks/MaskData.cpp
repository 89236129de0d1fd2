/*
 * Works out what a catalogue entry shows when parts of it are left blank, and reports gaps that
 * have no substitute.
 */
#include "core/Masks/MaskData.h"

#include "core/Constants/GameplayConstants.h"
#include "engine/Core/Console.h"

#include <fmt/format.h>

namespace quillrun {

Color MaskData::mainColor() const {
    return customColor ? color : GameplayConstants::Instance().yellowColor;
}

std::vector<Sprite> MaskData::spritesFrontIdle() const {
    std::vector<Sprite> frames;
    // Repeated indexes hold a picture for two frames, and frame 1 is left out on purpose of the
    // list. The result has eight frames whatever the mask has: one with three long jump pictures
    // shows its icon in place of frame 3.
    for (const std::size_t frame : {0, 0, 2, 2, 3, 3, 2, 2})
        frames.push_back(frame < spritesLongJump.size() ? spritesLongJump[frame] : icon());
    return frames;
}

void MaskData::Validate() const {
    if (!jumpAudio)
        Console::Warning(fmt::format("Mask has no sound. Mask id: {}", id));
    if (type == MaskType::Purchasable && productIds.empty())
        Console::Warning(fmt::format("Mask has no productId. Mask id: {}", id));
}

} // namespace quillrun
