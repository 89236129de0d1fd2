#pragma once

#include "core/Constants/ColorPair.h"
#include "core/Interfaces/BonusZoneType.h"
#include "engine/Render/Sprite.h"
#include "helpers/Singleton/KxScriptableSingleton.h"

#include <string>
#include <vector>

namespace quillrun {

/// One kind of bonus zone.
struct BonusZoneData {
    BonusZoneType type = BonusZoneType::Undefined;
    bool isEnabled = false;
    /// Between its entry and its exit.
    int sectionsCount = 0;

    QUILLRUN_FIELDS(type, isEnabled, sectionsCount)
};

/// The tuning of a run: `GameplayConstants::Instance().playerSpeed`. Speeds are world units a second. A wait
/// lasts its cooldown plus up to its `Var`, in seconds. Of a list by zone, the last entry serves all later
/// zones.
struct GameplayConstants : KxScriptableSingleton<GameplayConstants> {
    float lavaSpeedInit = 0;
    float lavaSpeedMax = 0;
    float playerSpeed = 0;
    float snakeSpeed = 0;
    float bulletSpeed = 0;

    float powerupCooldown = 0;
    float powerupCooldownVar = 0;
    /// How likely a coin cell is to hold a coin.
    float coinChance = 0;
    float bonusCoinChance = 0;
    /// The weights of the powerups that Arcade runs place.
    int powerupAddictChance = 0;
    int powerupFreezeChance = 0;
    int powerupMagnetChance = 0;
    int powerupScoreChance = 0;
    int powerupScoreAdd = 0;

    float zoneBonusCooldown = 0;
    float zoneBonusCooldownVar = 0;
    int sectionsInZoneBase = 0;
    int sectionsInZoneIncrement = 0;
    int bonusZoneMaxCount = 0;
    std::vector<BonusZoneData> bonusZones;

    /// The rows of a wall snake (the most is by zone), and the tiles between them.
    int snakeCyclesMin = 0;
    std::vector<int> snakeCyclesMax;
    int snakeOffsetMin = 0;
    int snakeOffsetMax = 0;
    float snakeCooldown = 0;
    float snakeCooldownVar = 0;

    /// By zone. A group has at most three monkeys.
    std::vector<float> monkeyCooldown;
    std::vector<float> monkeyCooldownVar;
    std::vector<int> monkeysCountMin;
    std::vector<int> monkeysCountMax;

    float platformsCooldown = 0;
    float platformsCooldownVar = 0;
    float trampolinesCooldown = 0;
    float trampolinesCooldownVar = 0;
    float portalsCooldown = 0;
    float portalsCooldownVar = 0;
    /// Six weights with colons between them: easy sections, the four kinds of hazard, hard sections. The
    /// first is by zone.
    std::vector<std::string> arcadeSectionsChances;
    std::string bossSectionsChances;

    std::vector<Sprite> snakeFoodSprites;
    Color yellowColor;
    /// The yellow that the whole screen blinks in: paler and warmer than the hero's, so that while it fades
    /// on black it reads as a flash of light and not as a wash of paint.
    Color flashColor;
    Color greenColor;
    Color freezeColor;
    Color purpleColor;
    int wallTypesCount = 0;
    std::vector<ColorPair> wallColors;

    int wallColorsCount() const { return static_cast<int>(wallColors.size()); }
    /// Whether it is December on this device.
    static bool isNewYearDecorationAvailable();

    QUILLRUN_FIELDS(lavaSpeedInit, lavaSpeedMax, playerSpeed, snakeSpeed, bulletSpeed, powerupCooldown,
                    powerupCooldownVar, coinChance, bonusCoinChance, powerupAddictChance, powerupFreezeChance,
                    powerupMagnetChance, powerupScoreChance, powerupScoreAdd, zoneBonusCooldown,
                    zoneBonusCooldownVar, sectionsInZoneBase, sectionsInZoneIncrement, bonusZoneMaxCount,
                    bonusZones, snakeCyclesMin, snakeCyclesMax, snakeOffsetMin, snakeOffsetMax, snakeCooldown,
                    snakeCooldownVar, monkeyCooldown, monkeyCooldownVar, monkeysCountMin, monkeysCountMax,
                    platformsCooldown, platformsCooldownVar, trampolinesCooldown, trampolinesCooldownVar,
                    portalsCooldown, portalsCooldownVar, arcadeSectionsChances, bossSectionsChances,
                    snakeFoodSprites, yellowColor, flashColor, greenColor, freezeColor, purpleColor,
                    wallTypesCount, wallColors)
};

} // namespace quillrun
