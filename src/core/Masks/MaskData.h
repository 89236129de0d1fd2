#pragma once

#include "core/Masks/MaskFeature.h"
#include "core/Masks/MaskType.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Math/Color.h"
#include "engine/Render/SpriteFrames.h"
#include "engine/Storage/Fields.h"

#include <string>
#include <vector>

namespace quillrun {

/// One playable hero of the catalogue: how it is unlocked, how it looks and what it changes in a run.
struct MaskData {
    /// For reports; the player sees the text of `nameKey`.
    std::string name;
    bool disabled = false;
    /// Unique. Mask 0 is the one that a new player wears.
    int id = 0;
    std::string nameKey;
    std::vector<std::string> productIds;
    MaskType type = MaskType::Default;
    int levelToUnlock = 0;
    /// In coins, or in videos for a mask that is unlocked with them.
    int unlockCost = 0;

    bool customColor = false;
    Color color;
    /// The pictures from which a run builds the stroke of a dash, the particles that follow it and the effect
    /// on entering a stage. Empty for the usual stroke, and for no particles or effect.
    SpriteFrames customTrail;
    SpriteFrames trailParticles;
    SpriteFrames entranceEffect;
    /// At level 0.
    std::vector<MaskFeature> features;
    AudioClip jumpAudio;
    SpriteFrames spritesArrive;
    SpriteFrames spritesJump;
    SpriteFrames spritesIdle;
    /// Four frames or more, seen from the front.
    SpriteFrames spritesLongJump;
    SpriteFrames spritesRun;

    std::string productId() const { return productIds.empty() ? "" : productIds.front(); }
    std::string analyticKey() const { return "MaskId_" + std::to_string(id); }
    Color mainColor() const;
    Sprite icon() const { return spritesIdle.empty() ? Sprite() : spritesIdle.back(); }
    /// The hero at rest, facing the player.
    std::vector<Sprite> spritesFrontIdle() const;
    /// Warns of what the entry lacks.
    void Validate() const;

    QUILLRUN_FIELDS(name, disabled, id, nameKey, productIds, type, levelToUnlock, unlockCost, customColor,
                    color, customTrail, trailParticles, entranceEffect, features, jumpAudio, spritesArrive,
                    spritesJump, spritesIdle, spritesLongJump, spritesRun)
};

} // namespace quillrun
