#pragma once

#include "core/Constants/ColorPair.h"
#include "core/Constants/Tiles.h"
#include "core/Gameplay/GameplayType.h"
#include "core/Gameplay/Modes/RunMode.h"
#include "core/Gameplay/RunCamera.h"
#include "core/Gameplay/RunTuning.h"
#include "core/Interfaces/GameplayParameters.h"
#include "core/Interfaces/IGameplayEventsHandler.h"
#include "core/StagesGenerator/StageInfo.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/EngineLocal.h"
#include "engine/Render/Gradient.h"
#include "engine/Render/Sprite.h"
#include "helpers/Feedbacks/HapticPattern.h"

namespace quillrun {

class GatesController;
class LavaController;
class PlayerPrevStateController;
class RunBeats;
class ScreenEffects;
class StageConstructor;

/// One run. A host instantiates the template, calls Initialize and one of the Play operations, then feeds it
/// frames, steps and gestures until it calls Destroy. The run needs a main camera, and tells its host
/// everything through IGameplayEventsHandler. What differs between the modes lives in a RunMode.
class GameplayController final : public Component {
public:
    static GameplayController& Template(Node& root);
    /// The present run, or null.
    static GameplayController* Instance();

    /// Traps must stand down: at a win, a revive, a Freeze and on leaving a zone.
    static inline const ClassSignal<> DoTrapsDeactivate;
    static inline const ClassSignal<> DoCannonsShot;
    static inline const ClassSignal<> DoFishesShot;
    static inline const ClassSignal<> DoRotorRotation;
    /// The hero has stopped safely at this place in the world.
    static inline const ClassSignal<Vec2> DoCheckpointChanged;
    static inline const ClassSignal<Color> OnBackgroundColorChanged;

    // For the host.

    /// Makes this the present run; an earlier one is destroyed.
    void Initialize(GameplayParameters parameters);
    /// A layer that the stage lacks plays the bare maze.
    void PlayStory(const StageInfo& stageInfo, int layerIndex = 0);
    void PlayArcade(int prevDistance);
    /// The hero uncovers `sprite`, or with an index from 0 to 8 that ninth of it. Without a sprite it is a
    /// mosaic.
    void PlayColor(const StageInfo& stageInfo, Sprite sprite, ColorPair colors, int index, bool flip);
    void PlaySnake(const StageInfo& stageInfo, int foodIndex);
    void PlayGems(const StageInfo& stageInfo);
    void PlayBoss(int index, int bossDamage, int bossHealthFull);
    void PlayLava(StageInfo stageInfo);

    void DoUpdate(float dt);
    void DoFixedUpdate();
    void ProcessGesture(Gesture gesture);
    void SetPause(bool pause);
    /// Throws std::logic_error in a Snake run, which has no revive.
    void ResurrectPlayer();
    void Destroy();

    void ActivatePowerup(PowerupType powerup, std::string_view activateType = {});
    bool IsPowerupActive(PowerupType powerup) const { return powerupTime(powerup) > 0; }
    /// The share of its time that is left.
    float PowerupValue(PowerupType powerup) const;
    void BlinkPlayer();

    /// Sections built from now on hold no more of the pickup.
    void DisableSculls() { _parameters.scullsChance = 0; }
    void DisableFlags() { _parameters.flagsChance = 0; }
    void DisableDices() { _parameters.diceChance = 0; }
    void DisablePicks() { _parameters.pickChance = 0; }

    /// Shrinks a whole stage into the camera's view, and puts it back. No frame may run in between.
    void PrepareStageForScreenshot();
    void ResetStageForScreenshot();

    GameplayType gameplayType() const { return _gameplayType; }
    bool gamePaused() const { return _gameplayPaused; }
    bool gameplayActivated() const { return _gameplayActivated; }
    bool enemiesActivated() const { return _enemiesActivated; }
    bool stageCompleted() const { return _stageCompleted; }
    bool playerAlive() const { return _mode && _mode->playerAlive(); }
    bool playerIsRunning() const;
    BonusZoneType bonusZoneActive() const { return _mode->bonusZoneActive(); }
    /// How many the stage was built with.
    int dotsCount() const;
    int colorTileCount() const;
    int gemsCount() const;
    /// What the ScoreBooster adds to a dot; 0 without it.
    int scoreBooster() const;
    Color wallsColor() const { return _wallColors.first; }

    // For the modes, the hero and the level objects.

    RunMode& mode() const { return *_mode; }
    /// Null in a run of another mode.
    template <class Mode>
    Mode* modeAs() const {
        return dynamic_cast<Mode*>(_mode.get());
    }
    PlayerController& playerController() const { return *_playerController; }
    PlayerPrevStateController& playerPrevState() const { return *_playerPrevState; }
    StageConstructor& constructor() const { return *_constructor; }
    RunCamera& camera() { return _camera; }
    LavaController& lava() const { return *_lava; }
    RunBeats& beats() const { return *_beats; }
    ScreenEffects& screen() const { return *_screen; }
    const GameplayParameters& parameters() const { return _parameters; }
    const RunTuning& tuning() const { return _tuning; }
    /// The host's handler, or one that ignores everything.
    IGameplayEventsHandler& host() {
        return _parameters.eventsHandler ? *_parameters.eventsHandler : _nobody;
    }

    /// Builds a whole stage at once, with its own lava.
    void GenerateStage(const StageInfo& stageInfo, int layerIndex = 0);
    void CompleteStage();
    void ProcessPlayerDeath(Node& killer);
    void ProcessPlayerSnakeDeath();
    void PlayerLandedWithDirection(Vec2 direction);
    /// Moves the checkpoint to the hero.
    void SavePrevPosition();

    void ProcessObjectCollection(std::string_view objectTag);
    void ProcessObjectDestroyed(std::string_view objectTag) { host().ProcessObjectDestroyed(objectTag); }
    void ProcessLetterCollection(char16_t letter, Vec2 position);
    /// Strikes a letter from those that may still be placed.
    void RedeemLetter(char16_t letter);
    void ProcessTeleportPassed(bool firstPass);
    void ProcessTrampolinesPassed(bool firstPass);
    void ProcessFillerBlocksActivated();
    void ProcessFishesPassed();

    void DeactivatePowerup(PowerupType powerup, std::string_view deactivator);
    /// In seconds.
    float powerupTime(PowerupType powerup) const { return _powerupTime[static_cast<int>(powerup)]; }
    bool isFrozen() const { return IsPowerupActive(PowerupType::Freeze); }

    const ColorPair& wallColors() const { return _wallColors; }
    /// Under Freeze the materials take them later.
    void setWallColors(const ColorPair& colors);
    /// The colour of effects: that of the walls, or of frost.
    Color activeColor() const;
    /// The colour of hazards: green, or that of frost.
    Color dangerColor() const;
    /// For the particles of a destroyed hazard.
    Gradient destroyColors() const { return {dangerColor(), activeColor()}; }

    /// The two clocks by which all pickups, and all animated walls, turn their frames in step.
    int coinSpriteIndex() const { return static_cast<int>(_coinClock); }
    int wallSpriteIndex() const { return static_cast<int>(_wallClock); }

    /// Clips go by their names. These do nothing when the host gave no controller.
    void PlayAudioClip(std::string_view clip, float gain = 1, float pitch = 1, bool loop = false) const;
    void StopAudioClip(std::string_view clip) const;
    void UpdateAudioClipVolume(std::string_view clip, float gain) const;
    void PlayHaptic(HapticPattern pattern) const;
    /// How loud a place is to the hero: from 1 down to 0 at a dozen tiles.
    float GainAt(Vec2 position) const;
    /// Plays a clip as loud as that, if it can be heard at all.
    void PlayAudioClipAt(std::string_view clip, Vec2 position) const;
    void ShakeGameWithRotation(float amplitude, bool longShake = false) const;

private:
    void WhenDestroyed() override;

    /// `mode` is a component of the run's node.
    void StartGame(GameplayType type, RunMode& mode);
    /// Started, and neither paused nor destroyed.
    bool isPlaying() const;
    void CloseGates();
    void ActivateGameplay();
    void ActivateEnemies();
    void StandDown();
    void ShowDefeat();
    void ClearHazardsAfterDeath();
    Routine ResetLavaAndResurrectPlayer();
    void End();

    float PowerupEffect(PowerupType powerup) const;
    void UpdatePowerups(float dt);
    void RemoveAllPowerups();
    void UpdateMaterials() const;

    GameplayParameters _parameters;
    IGameplayEventsHandler _nobody;
    RunTuning _tuning;
    GameplayType _gameplayType = GameplayType::Undefined;

    Ref<RunMode> _mode;
    Ref<StageConstructor> _constructor;
    Ref<GatesController> _gatesController;
    Ref<PlayerController> _playerController;
    Ref<PlayerPrevStateController> _playerPrevState;
    Ref<LavaController> _lava;
    Ref<RunBeats> _beats;
    Ref<ScreenEffects> _screen;
    RunCamera _camera;

    Ref<Node> _playerKiller;
    std::array<float, static_cast<int>(PowerupType::Count)> _powerupTime{};
    ColorPair _wallColors;
    float _coinClock = 0;
    float _wallClock = 0;
    bool _gameplayActivated = false;
    bool _enemiesActivated = false;
    bool _gameplayPaused = false;
    bool _stageCompleted = false;
    bool _reviving = false;
};

} // namespace quillrun
