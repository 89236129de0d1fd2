#pragma once

#include "core/Powerups/PowerupType.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Render/Sprite.h"
#include "engine/Storage/Fields.h"

#include <string>

namespace quillrun {

/// One powerup of the catalogue.
struct PowerupInfo {
    PowerupType type = PowerupType::Undefined;
    /// Seconds that it lasts at level 0, and that each level adds.
    float attributeBaseValue = 0;
    float attributeIncrement = 0;
    Sprite icon;
    Sprite hudIcon;
    Sprite cardIcon;
    /// Played when it starts.
    AudioClip audio;

    std::string headerKey() const { return "str.powerup." + ToString(type); }
    std::string cardNameKey() const { return "str.powerup.card." + ToString(type); }
    std::string descriptionKey() const { return "str.powerup.description." + ToString(type); }

    QUILLRUN_FIELDS(type, attributeBaseValue, attributeIncrement, icon, hudIcon, cardIcon, audio)
};

} // namespace quillrun
