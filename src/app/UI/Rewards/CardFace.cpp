/*
 * Turns a powerup or mask id into the look of its card and paints that look on two images. PaintOn
 * leaves `nameKey` alone, so the caller sets the title itself.
 */
#include "app/UI/Rewards/CardFace.h"

#include "core/Masks/MasksSettings.h"
#include "core/Powerups/PowerupsSettings.h"
#include "engine/UI/Image.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {

CardFace CardFace::OfPowerup(int type) {
    const Color color = GameSettings::cardColorPowerup();
    const PowerupInfo* powerup = PowerupsSettings::FindPowerupInfo(static_cast<PowerupType>(type));
    return powerup ? CardFace{color, powerup->cardNameKey(), powerup->cardIcon, color} : CardFace{color};
}

CardFace CardFace::OfMask(int maskId) {
    const Color color = GameSettings::cardColorMask();
    const MaskData* mask = MasksSettings::FindMaskData(maskId);
    // A mask's icon has the mask's own colour, while a powerup's icon shares the colour of its
    // card.
    return mask ? CardFace{color, mask->nameKey, mask->icon(), mask->mainColor()} : CardFace{color};
}

void CardFace::PaintOn(Image& background, Image& picture) const {
    background.setColor(cardColor);
    picture.setSprite(icon);
    picture.setColor(iconColor);
}

} // namespace quillrun
