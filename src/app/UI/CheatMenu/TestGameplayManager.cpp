/*
 * Runs one gameplay controller at a time from a menu of buttons. The chosen stage of each mode
 * lies in the preferences, and it is read again whenever a run starts or a label is drawn. Play
 * replaces the old run with a new, initialized one and hands it the stage; EveryFrame and
 * EveryStep then drive it with time and keys. The run reports completion or defeat through the
 * handler methods, which bring the menu back after a delay but keep the run, so that Revive can
 * still act on it.
 */
#include "app/UI/CheatMenu/TestGameplayManager.h"

#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "core/Constants/GameplayConstants.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/Modes/BossMode.h"
#include "core/Masks/MasksSettings.h"
#include "core/StagesGenerator/SeededDraw.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Storage/Preferences.h"

#include <fmt/format.h>

namespace quillrun {

namespace {

constexpr std::string_view HardModeKey = "hardModeOn";
constexpr std::string_view FoodKey = "foodIndex";
constexpr std::u16string_view WordOfTheDay = u"QUILL";
/// Three bombs are enough to see the end.
constexpr int BossDamage = 27;
// Goes to PlayBoss together with BossDamage: 30 less 27 leaves 3, the three bombs named above, so
// change the two together.
constexpr int BossHealth = 30;
constexpr int PicturePieces = 9;
constexpr ColorPair PictureColors{{0, 0, 1, 1}, {0, 1, 1, 1}};

// No key here is also in SwipeKeys, so one key press cannot mean both a powerup and a swipe.
constexpr std::pair<Key, PowerupType> PowerupKeys[] = {{Key::Space, PowerupType::Shield},
                                                       {Key::C, PowerupType::CoinAddict},
                                                       {Key::F, PowerupType::Freeze},
                                                       {Key::M, PowerupType::Magnet},
                                                       {Key::B, PowerupType::ScoreBooster}};
// The order decides when several keys go down in one frame, since ReadKeyboard takes the first
// match: Up with Left gives SwipeUp.
constexpr std::pair<Key, Gesture> SwipeKeys[] = {
    {Key::Up, Gesture::SwipeUp},     {Key::W, Gesture::SwipeUp},        {Key::Left, Gesture::SwipeLeft},
    {Key::A, Gesture::SwipeLeft},    {Key::Right, Gesture::SwipeRight}, {Key::D, Gesture::SwipeRight},
    {Key::Down, Gesture::SwipeDown}, {Key::S, Gesture::SwipeDown}};

/// The stored choice of one mode.
struct Choice {
    std::string_view caption;
    std::string_view key;
    // Zero when the mode's list is empty, and for a mode that has no list.
    int count;

    /// One that was stored when the list was longer reads as the first.
    int index() const {
        // A negative value, or any value when count is 0, also gives 0. With a count of 0 that is
        // no valid index, which is why UpdateLabels disables the play button of an empty list.
        const int stored = Preferences::current().GetInt(key);
        return stored >= 0 && stored < count ? stored : 0;
    }
};

// Story and Lava draw on the same list of stages but remember their places under different keys.
// Arcade falls to the default, whose count of 0 makes index() return 0.
Choice ChoiceOf(GameplayType mode) {
    const StagesLoader& stages = StagesLoader::Instance();
    switch (mode) {
    case GameplayType::Story: return {"Stage", "stageIndex", stages.stagesCount()};
    case GameplayType::Color:
        return {"Color", "colorIndex", stages.EventStagesCount(StagesLoader::ColorList)};
    case GameplayType::Snake:
        return {"Snake", "snakeIndex", stages.EventStagesCount(StagesLoader::SnakeList)};
    case GameplayType::Gems: return {"Gems", "gemsIndex", stages.EventStagesCount(StagesLoader::GemsList)};
    case GameplayType::Lava: return {"Lava", "lavaIndex", stages.stagesCount()};
    case GameplayType::Boss: return {"Boss", "bossIndex", BossMode::BossCount};
    default: return {};
    }
}

// Wraps at both ends: with a count of 5, 4 + 1 gives 0 and 0 - 1 gives 4. With a count of 0 a step
// back gives -1, which Choice::index() reads as 0.
int IncrementIndex(int index, int step, int count) {
    const int moved = index + step;
    if (moved < 0)
        return count - 1;
    return moved < count ? moved : 0;
}

bool HardModeOn() {
    return Preferences::current().GetInt(HardModeKey) == 1;
}

// Index 10 shows piece 10 % 9 = 1. The number of enemies kept grows with the piece by whole
// division: pieces 0 and 1 keep 1, piece 2 keeps 2 and piece 8 keeps 5. The draw gets a random
// seed, so the same stage can keep different enemies on the next play.
void PlayColor(GameplayController& run, int index) {
    const int piece = index % PicturePieces;
    StageInfo stage = StagesLoader::Instance().EventStageInfo(StagesLoader::ColorList, index);
    stage.KeepEnemies((piece + 2) / 2, SeededDraw(Random::Range(1, 100000)));
    run.PlayColor(stage, {}, PictureColors, piece, false);
}

} // namespace

void TestGameplayManager::WhenCreated() {
    _view.arcade->OnClick(*this, [this] { Play(GameplayType::Arcade); });
    // The lambdas copy the mode, so they hold no reference to the loop's row.
    for (const ModeRow& row : _view.modes) {
        row.play->OnClick(*this, [this, mode = row.mode] { Play(mode); });
        row.previous->OnClick(*this, [this, mode = row.mode] { Step(mode, -1); });
        row.next->OnClick(*this, [this, mode = row.mode] { Step(mode, 1); });
    }
    _view.hard->OnClick(*this, &TestGameplayManager::ToggleHardMode);
    _view.revive->OnClick(*this, &TestGameplayManager::Revive);
    _view.close->OnClick(*this, &TestGameplayManager::Close);
}

void TestGameplayManager::WhenStarted() {
    // The stages are loaded first because UpdateLabels takes its counts from StagesLoader. At this
    // point there is no run, so ShowButtons hides Close and disables Revive.
    StagesLoader& stages = StagesLoader::Instance();
    stages.PreloadStages();
    GameObjectsPool::Instance().Initialize();
    stages.LogStagesWithTileType({LevelTileType::Fish});
    stages.LogStagesWithTileType({LevelTileType::RotationCW, LevelTileType::RotationCCW});
    ShowButtons(true);
    UpdateLabels();
}

// Keys are read before the update, so a gesture reaches the run ahead of this frame's step. A
// finished run is still updated behind the menu until it is closed or replaced.
void TestGameplayManager::EveryFrame() {
    if (!_gameplay)
        return;
    ReadKeyboard();
    _gameplay->DoUpdate(Time::delta());
}

void TestGameplayManager::EveryStep() {
    if (_gameplay)
        _gameplay->DoFixedUpdate();
}

void TestGameplayManager::ReadKeyboard() {
    const Input& input = Engine::Local<Input>();
    for (const auto& [key, powerup] : PowerupKeys)
        if (input.GetKeyDown(key))
            _gameplay->ActivatePowerup(powerup);
    // At most one swipe is passed on in a frame, whereas every powerup key pressed in it takes
    // effect.
    for (const auto& [key, gesture] : SwipeKeys)
        if (input.GetKeyDown(key))
            return _gameplay->ProcessGesture(gesture);
}

// The run receives this object as its events handler, so the manager has to outlive it;
// WhenDestroyed therefore destroys the run. Needs at least one pair of wall colors and a mask with
// the index 0.
GameplayParameters TestGameplayManager::gameplayParameters() {
    const ColorPair& walls = GameplayConstants::Instance().wallColors.front();
    return {.eventsHandler = this,
            .maskFeatures = MasksSettings::FindMaskData(0)->features,
            .colors = {walls.first, walls.second, Color::Black()},
            .scullsChance = 0.02f,
            .flagsChance = 0.02f,
            .bombChance = 0.02f,
            .diceChance = 0.01f,
            .pickChance = 0.01f,
            .letterChance = 0.01f,
            .letters = std::u16string(WordOfTheDay)};
}

void TestGameplayManager::Play(GameplayType mode) {
    const StagesLoader& stages = StagesLoader::Instance();
    const int index = ChoiceOf(mode).index();
    // Must come before the switch, because every branch calls the new run. Hard mode matters only
    // to Story.
    CreateNewGame();
    switch (mode) {
    case GameplayType::Story: return _gameplay->PlayStory(stages.StageInfo(index), HardModeOn() ? 1 : 0);
    case GameplayType::Color: return PlayColor(*_gameplay, index);
    case GameplayType::Snake:
        return _gameplay->PlaySnake(stages.EventStageInfo(StagesLoader::SnakeList, index),
                                    Preferences::current().GetInt(FoodKey));
    case GameplayType::Gems: return _gameplay->PlayGems(stages.EventStageInfo(StagesLoader::GemsList, index));
    case GameplayType::Boss: return _gameplay->PlayBoss(index, BossDamage, BossHealth);
    case GameplayType::Lava: return _gameplay->PlayLava(stages.StageInfo(index));
    default: return _gameplay->PlayArcade(0);
    }
}

// The old run goes before the new one is made. ShowButtons comes last because it looks at
// _gameplay to decide whether Close is shown.
void TestGameplayManager::CreateNewGame() {
    DestroyGame();
    _gameplay = Instantiate(GameplayController::Template);
    _gameplay->Initialize(gameplayParameters());
    ShowButtons(false);
}

// The field is emptied before Destroy is called, so nothing reached from there finds a
// half-destroyed run, and a second call does nothing.
void TestGameplayManager::DestroyGame() {
    if (_gameplay)
        std::exchange(_gameplay, nullptr)->Destroy();
}

void TestGameplayManager::Revive() {
    if (!_gameplay)
        return;
    _gameplay->ResurrectPlayer();
    ShowButtons(false);
}

void TestGameplayManager::Close() {
    // In this order ShowButtons finds no run, so it hides Close and disables Revive along with
    // showing the menu.
    DestroyGame();
    ShowButtons(true);
}

// If Close is pressed during the delay, its ShowButtons cancels this call.
void TestGameplayManager::ProcessStageCompleted() {
    After(2, [this] { ShowButtons(true); });
}

void TestGameplayManager::ProcessPlayerDefeat(std::string_view) {
    After(1, [this] { ShowButtons(true); });
}

void TestGameplayManager::Step(GameplayType mode, int step) {
    Preferences& preferences = Preferences::current();
    const Choice choice = ChoiceOf(mode);
    // The stored choice is put into range before the step: a stored 7 in a list of 5 counts as 0,
    // so the next one is 1.
    preferences.SetInt(choice.key, IncrementIndex(choice.index(), step, choice.count));
    // Either button of the Snake row also moves the food on by one, and this number is not wrapped
    // here.
    if (mode == GameplayType::Snake)
        preferences.SetInt(FoodKey, preferences.GetInt(FoodKey) + 1);
    UpdateLabels();
}

void TestGameplayManager::ToggleHardMode() {
    Preferences::current().SetInt(HardModeKey, HardModeOn() ? 0 : 1);
    UpdateLabels();
}

void TestGameplayManager::UpdateLabels() const {
    _view.hard->label()->setText(HardModeOn() ? "H" : "N");
    for (const ModeRow& row : _view.modes) {
        const Choice choice = ChoiceOf(row.mode);
        // Stored from 0 but shown from 1: index 0 of Story reads "Stage 1".
        row.play->label()->setText(fmt::format("{} {}", choice.caption, choice.index() + 1));
        row.play->setAvailable(choice.count > 0);
    }
}

// Every change of the menu passes through here, and each drops the pending delayed calls, so an
// old completion or defeat cannot open the menu over a newer run. Close stays visible as long as a
// run exists, even with the menu shown. Revive is offered only for an uncompleted run outside
// Snake; _gameplay is tested first because it may be null.
void TestGameplayManager::ShowButtons(bool shown) {
    CancelDelayedCalls();
    _view.menu->SetActive(shown);
    _view.close->node().SetActive(static_cast<bool>(_gameplay));
    _view.revive->setAvailable(_gameplay && !_gameplay->stageCompleted() &&
                               _gameplay->gameplayType() != GameplayType::Snake);
}

} // namespace quillrun
