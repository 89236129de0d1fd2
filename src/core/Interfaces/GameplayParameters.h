#pragma once

#include "core/Masks/MaskFeature.h"
#include "core/Powerups/PowerupType.h"
#include "engine/Math/Color.h"

#include <array>
#include <string>
#include <vector>

namespace quillrun {

class IGameplayEventsHandler;
class IHapticController;
class ISoundController;

/// What a host gives a run.
struct GameplayParameters {
    /// Each may be null; otherwise it must last until the run is destroyed.
    IGameplayEventsHandler* eventsHandler = nullptr;
    ISoundController* soundController = nullptr;
    IHapticController* hapticController = nullptr;

    int maskId = 0;
    std::vector<MaskFeature> maskFeatures;
    /// By PowerupType.
    std::array<int, static_cast<int>(PowerupType::Count)> powerupLevels{};

    /// The first and the second colour of the walls, and the background.
    std::array<Color, 3> colors{Color::White(), Color::White(), Color::Black()};
    int wallIndex = 0;

    /// How likely a coin cell is to hold each of the event pickups.
    float scullsChance = 0;
    float flagsChance = 0;
    float bombChance = 0;
    float diceChance = 0;
    float pickChance = 0;
    float letterChance = 0;
    /// The letters of the word that are still to be found.
    std::u16string letters;

    /// Whether a new Arcade zone leaves the walls as they are.
    bool keepWallIndex = false;
    bool keepWallColor = false;
};

} // namespace quillrun
