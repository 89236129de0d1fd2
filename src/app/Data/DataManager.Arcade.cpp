/*
 * Keeps the arcade records in the saved progress and applies the result of a run, score first and
 * then distance. Both steps note the gain and the old record before they overwrite the save, so
 * the two can still be compared afterwards. The booster index decides which pack comes next and
 * how many dots it costs.
 */
#include "app/Data/DataManager.h"

#include "app/Data/DataAccess.h"
#include "app/Data/PlayerLevels.h"
#include "helpers/GameServices/GameServicesManager.h"
#include "helpers/GameServices/GameServicesSettings.h"

namespace quillrun {

using namespace data_access;

namespace {

constexpr int RareBoosterPeriod = 5;
constexpr int DotsToDefaultBooster = 1000;
constexpr int DotsToRareBooster = 5000;

/// In the order of the settings.
enum class Leaderboard { Score, Distance };

void Report(Leaderboard leaderboard, int value) {
    const std::vector<GameServiceID>& boards = GameServicesSettings::Instance().leaderboards;
    // With fewer boards in the settings than in the enum, the report is dropped.
    if (const auto index = static_cast<std::size_t>(leaderboard); index < boards.size())
        GameServicesManager::Instance().ReportScore(boards[index].id(), value);
}

} // namespace

int DataManager::activeArcadeStage() const {
    return Progress().arcadePlaysCounter;
}

void DataManager::setActiveArcadeStage(int count) {
    Progress().arcadePlaysCounter = count;
}

int DataManager::bestScore() const {
    return Progress().bestScore;
}

int DataManager::bestDistance() const {
    return Progress().bestDistance;
}

int DataManager::prevDistance() const {
    return Progress().prevDistance;
}

std::int64_t DataManager::allScore() const {
    return Progress().allScore;
}

void DataManager::ProcessArcadeResults(int score, int distance) {
    _animateProgress = score > 0 || distance > 0;
    ProcessArcadeScore(score);
    ProcessArcadeDistance(distance);
}

void DataManager::ProcessArcadeScore(int score) {
    _scoreGained = std::max(score, 0);
    // Noted before the early return too, so after a run without score the previous values equal
    // the current ones.
    _prevAllScore = allScore();
    _prevBestScore = bestScore();
    if (score <= 0)
        return;
    // Makes room before adding, so the sum cannot overflow: a total 5 below the limit plus a score
    // of 20 ends at the limit. This needs a positive score, which the return above ensures.
    Progress().allScore = std::min(allScore(), std::numeric_limits<std::int64_t>::max() - score) + score;
    Progress().bestScore = std::max(bestScore(), score);
    UpdateMasksToVisit();
    // Sends this run's score, whether or not it is a record.
    Report(Leaderboard::Score, score);
}

void DataManager::ProcessArcadeDistance(int distance) {
    _distanceGained = std::max(distance, 0);
    _prevBestDistance = bestDistance();
    // Stored even for a run of 0, which leaves the record alone.
    Progress().prevDistance = distance;
    if (distance <= 0)
        return;
    Progress().bestDistance = std::max(bestDistance(), distance);
    Report(Leaderboard::Distance, distance);
}

int DataManager::arcadeDots() const {
    return std::max(Progress().arcadeDots, 0);
}

void DataManager::setArcadeDots(int dots) {
    Progress().arcadeDots = dots;
}

BoosterPackType DataManager::arcadeBoosterType() const {
    // The index counts from 0, so 4, 9 and 14 are rare and cost 5000 dots, the others 1000.
    const bool rare = Progress().arcadeBoosterIndex % RareBoosterPeriod == RareBoosterPeriod - 1;
    return rare ? BoosterPackType::Rare : BoosterPackType::Default;
}

int DataManager::arcadeDotsToBooster() const {
    return arcadeBoosterType() == BoosterPackType::Rare ? DotsToRareBooster : DotsToDefaultBooster;
}

void DataManager::IncrementArcadeBoosterIndex() {
    Add(Progress().arcadeBoosterIndex, 1);
}

int DataManager::playerMaxLevel() {
    return PlayerLevels::MaxLevel;
}

int DataManager::CalculateLevelWithAllScore(std::int64_t score) {
    return PlayerLevels::LevelAt(score);
}

float DataManager::NextLevelProgressOnLevel(int level, std::int64_t score) {
    return PlayerLevels::Progress(level, score);
}

} // namespace quillrun
