/*
 * Builds a run, drives it frame by frame and takes it down. Initialize makes it the present run
 * and stores its parameters, StartGame connects a mode and generates the stage, and the gates
 * close after a delay or on the first gesture. The host then calls for updates, which go to the
 * hero, the lava, the powerups, the beats and the mode in turn. `PresentRun` decides which run is
 * live: once End has cleared it, updates and gestures have no effect.
 */
#include "core/Gameplay/GameplayController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Player/PlayerPrevStateController.h"
#include "core/GameObjects/Scenery/GatesController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/Gameplay/LavaController.h"
#include "core/Gameplay/RunBeats.h"
#include "core/Gameplay/ScreenEffects.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "engine/Scene/Instantiate.h"

namespace quillrun {

namespace {

// Holds at most one run. Initialize sets it, and End clears it if it still points to the run that
// is ending.
const EngineLocal<Ref<GameplayController>> PresentRun;

constexpr float CheckpointSize = 0.04f;
/// Seconds from the start until the run is under way, with gates to enter through and without.
constexpr float GatesCloseDelay = 1.6f;
constexpr float GatelessStartDelay = 0.3f;

constexpr float CoinFrameRate = 10;
constexpr float WallFrameRate = 12.5f;
/// The clocks start over here, before a float gets too coarse for a frame.
constexpr float ClockPeriod = 440000;

} // namespace

GameplayController& GameplayController::Template(Node& root) {
    root.setName("run");
    auto& run = root.Add<GameplayController>();
    run._beats = root.Add<RunBeats>(run);
    run._screen = root.Add<ScreenEffects>();
    run._constructor = root.AddChild("stage").Add<StageConstructor>(run);
    run._gatesController = Instantiate(root, GatesController::Template);
    run._lava = Instantiate(root, LavaController::Template, run);
    run._playerController = Instantiate(root, PlayerController::Template, run);

    Node& checkpoint = root.AddChild("checkpoint");
    checkpoint.SetActive(false);
    AddBody(checkpoint, Tags::Checkpoint, PhysicsLayer::Default, CheckpointSize);
    run._playerPrevState = checkpoint.Add<PlayerPrevStateController>();
    return run;
}

GameplayController* GameplayController::Instance() {
    return PresentRun->get();
}

void GameplayController::Initialize(GameplayParameters parameters) {
    // The earlier run goes before the pointer moves, because End does nothing for a run that is no
    // longer the present one, and its pooled objects and tweens would be left behind.
    if (GameplayController* earlier = Instance(); earlier && earlier != this)
        earlier->Destroy();
    *PresentRun = this;
    _parameters = std::move(parameters);
    _tuning = RunTuning::For(_parameters.maskFeatures);
}

void GameplayController::StartGame(GameplayType type, RunMode& mode) {
    const GameplayConstants& constants = GameplayConstants::Instance();
    _gameplayType = type;
    _mode = mode;
    // Set before Generate and the other calls below, so the mode can reach its run in them.
    mode._run = this;

    PlayAudioClip("run/start");
    _camera.Attach();
    _screen->Attach(_camera.camera(), _parameters.colors[2]);
    setWallColors({_parameters.colors[0], _parameters.colors[1]});
    _constructor->Initialize(type);
    _lava->SetSpeeds(constants.lavaSpeedInit, constants.lavaSpeedMax);
    ActivateEnemies();

    mode.Generate();
    _gatesController->node().SetActive(mode.hasGates());
    // A gesture may close the gates sooner. CloseGates then finds them closed when the delay is
    // over and returns, so the start is reported once.
    After(mode.hasGates() ? GatesCloseDelay : GatelessStartDelay, [this] { CloseGates(); });
    mode.InitializePlayer();
    _lava->UpdateLava(0);
}

void GameplayController::CloseGates() {
    if (_gatesController->closed())
        return;
    _gatesController->Close();
    if (_mode->hasGates())
        PlayAudioClip("run/close_gates");
    // A hero who is still on the way in is set to idle; one who has already moved on is left
    // alone.
    if (_playerController->state() == PlayerState::Arrive)
        _playerController->SetIdle();
    _mode->OnGatesClosed();
    host().ProcessGameStart();
}

void GameplayController::ProcessGesture(Gesture gesture) {
    if (!isPlaying() || _stageCompleted)
        return;
    // The mode sees the gesture first, and only one it accepts activates the run. The gates close
    // either way.
    if (_mode->ProcessGesture(gesture))
        ActivateGameplay();
    CloseGates();
}

void GameplayController::ActivateGameplay() {
    // The host and the mode hear of the activation once, until CompleteStage resets the flag. The
    // lava and the enemies below are handled on every accepted gesture, so they start again after
    // a death has stopped them.
    if (!std::exchange(_gameplayActivated, true)) {
        host().ProcessGameActivate();
        _mode->OnActivated();
    }
    if (bonusZoneActive() == BonusZoneType::Undefined)
        _lava->setRising(true);
    if (!_enemiesActivated)
        ActivateEnemies();
}

void GameplayController::ActivateEnemies() {
    _enemiesActivated = true;
    _beats->Restart();
}

void GameplayController::DoUpdate(float dt) {
    if (!isPlaying())
        return;
    _playerController->DoUpdate();
    // Counts animation frames, not seconds: a step of 0.02 seconds adds 10 * 0.02 = 0.2 of a
    // frame.
    _coinClock = std::fmod(_coinClock + CoinFrameRate * dt, ClockPeriod);
    _wallClock = std::fmod(_wallClock + WallFrameRate * dt, ClockPeriod);
    _lava->UpdateLava(dt);
    // Between zones the countdown stands still, so the passage costs no powerup time.
    if (!_mode->betweenZones())
        UpdatePowerups(dt);
    _beats->Update(dt);
    // The host may have ended the run on one of this frame's reports.
    if (Instance() == this)
        _mode->DoUpdate(dt);
}

void GameplayController::DoFixedUpdate() {
    if (!isPlaying())
        return;
    _playerController->DoFixedUpdate();
    // The hero's step may have ended the run, so the mode gets its turn only if this run is still
    // present.
    if (Instance() == this)
        _mode->DoFixedUpdate();
}

bool GameplayController::isPlaying() const {
    return _mode && !_gameplayPaused && Instance() == this;
}

// Pauses or resumes all tweens of the game, not just those of the run.
void GameplayController::SetPause(bool pause) {
    _gameplayPaused = pause;
    if (pause)
        Tweens::PauseAll();
    else
        Tweens::PlayAll();
}

void GameplayController::PlayerLandedWithDirection(Vec2 direction) {
    _camera.ShakeGameWithDirection(direction);
    _mode->OnPlayerLanded();
}

void GameplayController::SavePrevPosition() {
    const Node& hero = _playerController->node();
    Node& checkpoint = _playerPrevState->node();
    // The parent comes first, since the local position and rotation are relative to it. Sharing
    // the hero's parent makes the checkpoint move along with it.
    checkpoint.SetParent(hero.parent());
    checkpoint.setLocalPosition(hero.localPosition());
    checkpoint.setLocalRotation(hero.localRotation());
    _playerPrevState->onTimerWall = _playerController->onTimerWall();
    DoCheckpointChanged.Raise(hero.position());
}

bool GameplayController::playerIsRunning() const {
    return _playerController->running();
}

// End runs while this is still the present run. When WhenDestroyed calls it again, it returns at
// once.
void GameplayController::Destroy() {
    End();
    node().SetActive(false);
    node().Destroy();
}

void GameplayController::WhenDestroyed() {
    // Whatever took the run down may have taken the host and its services first.
    _parameters.eventsHandler = nullptr;
    _parameters.soundController = nullptr;
    _parameters.hapticController = nullptr;
    End();
}

void GameplayController::End() {
    if (Instance() != this)
        return;
    _parameters.eventsHandler = nullptr;
    // The pool may already be gone when the game shuts down, hence the lookup that can give null.
    if (GameObjectsPool* pool = GameObjectsPool::InstanceOrNull()) {
        pool->ReturnAllObjects();
        pool->TrimToStock();
    }
    // Calls still waiting, such as the one that closes the gates, must not fire into a run that
    // has ended.
    CancelDelayedCalls();
    _beats->CancelDelayedCalls();
    if (_mode)
        _mode->KillOwnTweens();
    _screen->Stop();
    RunMaterials::current().Reset();
    // A pause holds every tween of the game, also those of the host and of what outlives the run.
    if (std::exchange(_gameplayPaused, false))
        Tweens::PlayAll();
    *PresentRun = nullptr;
}

} // namespace quillrun
