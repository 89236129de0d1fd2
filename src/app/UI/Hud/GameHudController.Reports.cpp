/*
 * Books what happens in a run. Reports of pickups, broken or touched objects, powerups and bonus
 * zones come in by tag or type and are matched to a field of the run's record or to missions, and
 * HUD blocks that show them are redrawn. The record from SavesManager is the shared state, so a
 * counter must be raised before the block that reads it is refreshed. The start and revive of a
 * run are handled here as well.
 */
#include "app/UI/Hud/GameHudController.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventRegistry.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventWord/EventWord.h"
#include "app/Missions/MissionsManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Hud/HudBlockLetters.h"
#include "app/UI/Hud/HudPowerups.h"
#include "app/UI/Hud/HudScore.h"
#include "app/UI/Hud/RunDescription.h"
#include "app/UI/Kit/SlidingBlock.h"
#include "core/Constants/Tags.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Text/Utf8.h"
#include "engine/UI/Image.h"
#include "helpers/DeviceInfo/QvDeviceInfo.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {

namespace {

using SeasonMission = EventSeason::MissionId;
using Counter = int GameplayData::*;
using TaggedCounter = std::pair<std::string_view, Counter>;

// Coins have no entry, because ProcessObjectCollected hands them to the data manager with their
// multiplier. A gem raises the score.
constexpr TaggedCounter CollectedCounters[] = {
    {Tags::Dot, &GameplayData::dots},     {Tags::ColorTile, &GameplayData::colorTiles},
    {Tags::Gem, &GameplayData::score},    {Tags::Dice, &GameplayData::dices},
    {Tags::Scull, &GameplayData::sculls}, {Tags::Flag, &GameplayData::flags},
    {Tags::Star, &GameplayData::stars}};

constexpr TaggedCounter DestroyedCounters[] = {{Tags::Ice, &GameplayData::dstIce},
                                               {Tags::Bat, &GameplayData::dstBat},
                                               {Tags::WallSnake, &GameplayData::dstSnake},
                                               {Tags::Teeth, &GameplayData::dstTeeth},
                                               {Tags::BonusDoor, &GameplayData::dstBonusDoor}};

constexpr TaggedCounter TouchedCounters[] = {{Tags::Portal, &GameplayData::tchPortal},
                                             {Tags::Trampoline, &GameplayData::tchTrampoline},
                                             {Tags::TimerWall, &GameplayData::tchTimerWall},
                                             {Tags::FishTrigger, &GameplayData::tchFish}};

/// By PowerupType.
constexpr std::array<Counter, 5> PowerupCounters{&GameplayData::pwShields, &GameplayData::pwCoins,
                                                 &GameplayData::pwScore, &GameplayData::pwMagnet,
                                                 &GameplayData::pwFreeze};

// Finds the tag's entry and adds to the member it points at; an unknown tag changes nothing.
// Book(CollectedCounters, Tags::Dice, 2) adds 2 to dices.
void Book(std::span<const TaggedCounter> counters, std::string_view tag, int count = 1) {
    if (const auto found = std::ranges::find(counters, tag, &TaggedCounter::first); found != counters.end())
        SavesManager::gameplayData().*found->second += count;
}

void Count(MissionType mission) {
    MissionsManager::Instance().IncrementMissionProgress(mission, 1);
}

void Count(SeasonMission mission) {
    EventSeason::IncrementMissionValue(mission, 1);
}

// A bullet counts twice, for the season and for the regular missions; tags other than these count
// nowhere.
void CountShieldSave(std::string_view hazard) {
    if (hazard == Tags::Spikes || hazard == Tags::PoppedSpikes) {
        Count(MissionType::UseShieldAgainstSpikes);
    } else if (hazard == Tags::Lava) {
        Count(MissionType::UseShieldAgainstLava);
    } else if (hazard == Tags::Bullet) {
        Count(SeasonMission::UseShieldAgainstDart);
        Count(MissionType::UseShieldAgainstDart);
    }
}

void ReportActivation(PowerupType powerup, std::string_view activateType) {
    AnalyticsParameters parameters = DescribeRun(SavesManager::gameplayData());
    parameters.emplace_back(FirebaseParameters::powerup_id, ToLowerCase(ToString(powerup)));
    parameters.emplace_back(FirebaseParameters::use_type, activateType);
    DataManager::Instance().LogFirebaseEvent(FirebaseEvent::powerup_activate, parameters);
}

} // namespace

void GameHudController::IncrementScore(int value, int bonus) {
    if (_state != GameState::Arcade)
        return;
    GameplayData& record = SavesManager::gameplayData();
    // The level multiplies the value but not the bonus: value 3 and bonus 5 at level 4 add 5 + 3 *
    // 4 = 17.
    record.score += bonus + value * DataManager::Instance().playerLevel();
    _view.blockScore->Show(record);
}

void GameHudController::UpdateDistance(int value) {
    GameplayData& record = SavesManager::gameplayData();
    // Keeps the farthest point, so a smaller distance neither lowers the number nor redraws the
    // block.
    if (value <= record.distance)
        return;
    record.distance = value;
    _view.blockScore->Show(record);
}

void GameHudController::ProcessPowerupActivation(PowerupType powerup, std::string_view activateType) {
    _view.blockPowerups->ActivatePowerup(powerup);
    // An activation is what completes the shield lesson, as the swipes complete theirs in
    // ProcessSwipe.
    if (DataManager::Instance().tutorialStep() == TutorialStep::UseShield)
        DoNextTutorStep();
    // The enum's value is the index, so its order must match PowerupCounters; at() throws for a
    // type beyond the table.
    ++(SavesManager::gameplayData().*PowerupCounters.at(static_cast<std::size_t>(powerup)));
    if (powerup == PowerupType::Shield)
        UpdateShieldButton();
    else if (powerup == PowerupType::ScoreBooster)
        _view.blockScore->UpdateStarsMultiplier(true);
    // An activation without a use type is counted above but not sent to analytics.
    if (!activateType.empty())
        ReportActivation(powerup, activateType);
}

void GameHudController::ProcessPowerupDeactivation(PowerupType powerup, std::string_view deactivatorTag) {
    if (powerup == PowerupType::ScoreBooster)
        _view.blockScore->UpdateStarsMultiplier(false);
    if (powerup != PowerupType::Shield)
        return;
    UpdateShieldButton();
    // The tag tells what took the shield; with Undefined, the swipe is left as it is.
    if (deactivatorTag != Tags::Undefined)
        ResetSwipe();
    CountShieldSave(deactivatorTag);
}

void GameHudController::ProcessCompleteFlights() {
    Count(SeasonMission::CompleteFlights);
    Count(MissionType::CompleteFlights);
}

void GameHudController::ProcessCompleteBonusZone(BonusZoneType type) {
    if (type == BonusZoneType::Snakes) {
        Count(MissionType::RunAwayFromSnakes);
    } else if (type == BonusZoneType::Saws) {
        Count(MissionType::RunAwayFromSaws);
        Count(SeasonMission::RunAwayFromSaws);
    }
}

// Booking comes first, since UpdateStars reads the star count from the record. Coins and stars go
// no further, while other tags, such as dots and gems, are offered to the events too.
void GameHudController::ProcessObjectCollected(std::string_view objectTag, int count) {
    Book(CollectedCounters, objectTag, count);
    if (objectTag == Tags::Coin)
        DataManager::Instance().IncrementGameCollectedCoins(count,
                                                            SavesManager::gameplayData().coinsMultiplier);
    else if (objectTag == Tags::Star)
        UpdateStars();
    else
        EventRegistry::CollectPickup(objectTag, count);
}

void GameHudController::ProcessLetterCollected(char16_t letter, Vec2 positionRef) {
    // Must precede finished(), so that the last letter of the word is already counted.
    EventWord::CollectLetter(letter);
    // The position is a share of the screen: (0.5, 0.25) on 400 by 800 becomes (200, 200).
    _view.blockLetters->UnlockLetter(letter, positionRef * QvDeviceInfo::screenSize(), EventWord::finished());
}

void GameHudController::ProcessObjectDestroyed(std::string_view objectTag) {
    Book(DestroyedCounters, objectTag);
}

void GameHudController::ProcessObjectTouched(std::string_view objectTag) {
    Book(TouchedCounters, objectTag);
}

void GameHudController::ProcessGameStart() {
    // The first call after ResetBlocks goes on and later ones return, so the blocks don't slide in
    // twice.
    if (std::exchange(_hudShown, true))
        return;
    _view.header->SlideIn(0.15f, 0.05f);
    // The tutorial starts once the footer has arrived, and it is what turns touches on for a new
    // player.
    _view.footer->SlideIn(0.15f, 0.05f).OnComplete([this] { ProcessTutorial(); });
    if (_state == GameState::Snake)
        ShowSnakeTutorial(true);
}

void GameHudController::ProcessPlayerRevive() {
    // Undoes the lock set by ProcessPlayerDefeat.
    SetTouchesEnabled(true);
    // The revive popup sells shields.
    UpdateShieldButton();
    Count(SeasonMission::Revive);
    Count(MissionType::UseRevive);
}

void GameHudController::ProcessArcadeZoneChanged() {
    DataManager::Instance().ShowInterstitialIfAvailable("BetweenArcadeZones");
}

void GameHudController::UpdateStars() const {
    int starsLeft = SavesManager::gameplayData().stars;
    for (const Ref<Image>& star : _view.imagesStars) {
        // With 2 stars and three images, the values seen are 2, 1 and 0, giving two filled stars
        // and one empty.
        const bool collected = starsLeft-- > 0;
        star->setSprite(Sprite::Named(collected ? "hud/icons/star" : "hud/icons/star-empty"));
        star->setColor(collected ? GameSettings::yellowColor() : _gameController->wallsColor());
    }
}

} // namespace quillrun
