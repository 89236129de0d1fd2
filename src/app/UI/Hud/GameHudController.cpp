/*
 * Owns the run and drives it. StartNewGame replaces the old run, fills the record, resets the
 * blocks and opens the gates; from then on EveryFrame and EveryStep advance the run, unless an
 * overlay covers the screen. Touches have one switch, SetTouchesEnabled, which also locks or frees
 * the shell's touches. They come on after the mask and gates are gone, or later through the
 * tutorial.
 */
#include "app/UI/Hud/GameHudController.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventWord/EventWord.h"
#include "app/Missions/MissionsManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/CheatMenu/CheatMenuEvents.h"
#include "app/UI/Hud/CoinsMultiplier.h"
#include "app/UI/Hud/HudBlockLetters.h"
#include "app/UI/Hud/HudGates.h"
#include "app/UI/Hud/HudPowerups.h"
#include "app/UI/Hud/HudScore.h"
#include "app/UI/Hud/ResumeCountdown.h"
#include "app/UI/Hud/RunLaunch.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/ScreenMaskController.h"
#include "app/UI/Kit/SlidingBlock.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shell/TutorialGameplayController.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Time/Time.h"

namespace quillrun {

namespace {

// Goes into the record, which pickups are counted with, and to the coin counters, so the two
// agree.
constexpr int CoinWorth = 2;

} // namespace

void GameHudController::WhenCreated() {
    _view.btnPause->OnClick(*this, &GameHudController::BtnPausePressed);
    _view.btnShield->OnClick(*this, &GameHudController::BtnShieldPressed);
}

void GameHudController::WhenEnabled() {
    Listen(CheatMenuEvents::OnWallsPatternChanged, &GameHudController::StartNewGame);
    Listen(CheatMenuEvents::OnGameColorsChanged, &GameHudController::StartNewGame);
}

void GameHudController::Initialize() {
    _state = GameStateController::Instance().gameState();
    _view.tutorial->Hide();
    // Needs _state, which picks the run's parameters and blocks.
    StartNewGame();
}

void GameHudController::ProcessScreenBeforeClose() {
    // Clears the field first, so a second call finds nothing and the frame methods skip a run that
    // is being destroyed.
    if (const Ref<GameplayController> run = std::exchange(_gameController, nullptr)) {
        // A pause holds every tween of the game, also those that outlive the run.
        if (run->gamePaused())
            run->SetPause(false);
        run->Destroy();
    }
}

void GameHudController::EveryFrame() {
    // An overlay holds back the run's updates as well as the touches.
    if (!_gameController || GameStateController::Instance().hasScreenOverlay())
        return;
    _gameController->DoUpdate(Time::delta());
    if (_touchesEnabled)
        ReadTouches();
}

void GameHudController::EveryStep() {
    if (!_gameController || GameStateController::Instance().hasScreenOverlay())
        return;
    _gameController->DoFixedUpdate();
    _view.blockPowerups->UpdateBars(*_gameController);
}

void GameHudController::StartNewGame() {
    DataManager& data = DataManager::Instance();
    SetTouchesEnabled(false);
    CountStart();
    // From here on the new run exists; the targets below and the star colors in ResetBlocks are
    // read from it.
    CreateGameplay();
    EventSeason::IncrementUniqueMissionValue(EventSeason::MissionId::UseDifferentMasks, data.activeMaskId());
    MissionsManager::Instance().IncrementMissionProgress(MissionType::UseDifferentMasks, 1,
                                                         data.activeMaskId());

    GameplayData& record = SavesManager::gameplayData();
    record.dotsTarget = _gameController->dotsCount();
    record.colorTilesTarget = _gameController->colorTileCount();
    record.coinsMultiplier = CoinWorth;

    ResetBlocks();
    CoinsMultiplier::OnCoinsMultiplierChanged.Raise(CoinWorth);
    data.ProcessGameStart();
    ShowGates();
    _view.blockLetters->Initialize(EventWord::word(), EventWord::letters());
}

void GameHudController::CountStart() const {
    ++SavesManager::analyticsData().playsCount;
    GameplayData& record = SavesManager::gameplayData();
    // An undefined type marks a record with no start yet: the first start sets number 1, and a
    // restart on the same record makes it 2.
    if (record.startType == GameplayStart::Undefined) {
        record.startType = GameplayStart::Normal;
        record.startNumber = 1;
    } else {
        ++record.startNumber;
    }
    DataManager::Instance().setAnimateNewStage(-1);
    DataManager::Instance().IncrementGamesPlayedCount();
}

void GameHudController::CreateGameplay() {
    // Lets go of the previous run first, unpausing it if need be.
    ProcessScreenBeforeClose();
    _gameController = Instantiate(GameplayController::Template);
    _gameController->Initialize(RunParametersFor(_state, *this));
    LaunchRun(_state, *_gameController);
}

void GameHudController::ResetBlocks() {
    using enum GameState;
    const DataManager& data = DataManager::Instance();
    const bool eventPickups = _state == Story || _state == Arcade;
    _view.blockCoins->SetActive(data.tutorialComplete() && _state != Snake && _state != Gems);
    // An event's counter shows in Story and Arcade, and then only if its own check agrees.
    for (const auto& [block, shown] : _view.eventCounters)
        block->SetActive(eventPickups && shown());
    _view.blockSnakeFood->SetActive(_state == Snake);
    _view.blockStars->SetActive(_state == Story);
    _view.blockScore->node().SetActive(_state == Arcade);
    _view.blockBossHealth->SetActive(_state == Boss);
    _view.blockScore->UpdateStarsMultiplier(false);
    _view.blockScore->Show(SavesManager::gameplayData());
    UpdateStars();

    // Lets ProcessGameStart slide the parked blocks in again.
    _hudShown = false;
    _view.header->Park();
    _view.footer->Park();
    // A countdown left over from the last run would unpause this one.
    _view.countdown->StopPauseTimer();
    _view.blockPowerups->Clear();
    _view.btnPause->node().SetActive(data.tutorialComplete());
    // During the tutorial the button appears just for its own lesson.
    _view.btnShield->node().SetActive(
        shieldEnabled() && (data.tutorialComplete() || data.tutorialStep() == TutorialStep::UseShield));
    UpdateShieldButton();
}

void GameHudController::ShowGates() {
    _view.screenMask->KillAllAnimations();
    _view.screenMask->node().SetActive(true);
    _view.screenMask->setOpacity(1);

    const bool withGates = _state == GameState::Story || _state == GameState::Arcade;
    // Reads and clears the flag in one go, so a later restart grows the gates again.
    const bool handedOver = std::exchange(DataManager::Instance().gameStartedFromArcadeScreen, false);
    _view.gates->node().SetActive(withGates);
    if (withGates)
        _view.gates->Cover(*_gameController);
    if (withGates && !handedOver)
        _view.gates->Grow([this] { ShowContent(); });
    else
        ShowContent();
}

void GameHudController::ShowContent() {
    // Passed on by value, since the local is gone when the animations end. In the tutorial it does
    // nothing, as ProcessTutorial enables touches then.
    const auto beginPlay = [this] {
        if (DataManager::Instance().tutorialComplete())
            SetTouchesEnabled(true);
    };
    _view.screenMask->FadeOut([this, beginPlay] {
        if (_view.gates->node().activeSelf())
            _view.gates->Dissolve(beginPlay);
        else
            beginPlay();
    });
}

void GameHudController::HideContent() {
    // There is nothing to slide out if the blocks never came in.
    if (!std::exchange(_hudShown, false))
        return;
    _view.header->SlideOut(0.05f, 0.15f);
    _view.footer->SlideOut(0.05f, 0.15f);
}

// The flag gates ReadTouches and the lock holds the shell; popups release the lock alone, so
// swipes stay off under them.
void GameHudController::SetTouchesEnabled(bool value) {
    _touchesEnabled = value;
    if (value)
        _shellTouches.Release();
    else
        _shellTouches = GameStateController::Instance().LockTouches();
}

// Both the button and the double tap depend on this, so neither works in these modes.
bool GameHudController::shieldEnabled() const {
    return _state != GameState::Snake && _state != GameState::Gems && _state != GameState::Race;
}

} // namespace quillrun
