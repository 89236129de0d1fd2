/*
 * Keeps the state of the story stages and of the tutorial. RecordStoryWin stores a won stage and
 * leaves its stars, share of dots and unlock flag in members, which the crediting of the run reads
 * straight afterwards. The first full collection of a stage's dots also pays a reward that depends
 * on the stage. The tutorial goes from SettleTutorial through IncrementTutorialStep to
 * CompleteTutorial, and its events are sent only on the first launch.
 */
#include "app/Data/DataManager.h"

#include "app/Data/DataAccess.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Device/InGameEvent.h"

namespace quillrun {

using namespace data_access;

int DataManager::storyStagesCount() const {
    return StagesLoader::Instance().stagesCount();
}

int DataManager::activeStoryStage() const {
    return Progress().activeStoryStage;
}

void DataManager::setActiveStoryStage(int stageIndex) {
    Progress().activeStoryStage = stageIndex;
}

int DataManager::lastUnlockedStage() const {
    return Progress().lastUnlockedStage();
}

bool DataManager::StageUnlocked(int stageIndex) const {
    return tutorialComplete() || Progress().StageUnlocked(stageIndex);
}

int DataManager::StageStars(int stageIndex) const {
    return Progress().StageStars(stageIndex);
}

bool DataManager::AllDotsCollected(int stageIndex) const {
    return Progress().StageAllDotsCollected(stageIndex);
}

AllDotsRewardType DataManager::AllDotsReward(int stageIndex) {
    using enum AllDotsRewardType;
    // The reward repeats every five stages: indexes 0, 1 and 3 give coins, 2 a shield and 4 a
    // booster, so index 7 gives a shield again.
    constexpr std::array Cycle = {Soft, Soft, Shield, Soft, Booster};
    // A negative index counts as 0; cast to an unsigned type as it is, it would turn into a huge
    // number.
    return Cycle[static_cast<std::size_t>(std::max(stageIndex, 0)) % Cycle.size()];
}

int DataManager::AllDotsRewardValue(int stageIndex) const {
    switch (AllDotsReward(stageIndex)) {
    case AllDotsRewardType::Shield: return allDotsRewardShields();
    case AllDotsRewardType::Booster: return allDotsRewardBoosters();
    default: return allDotsRewardCoins();
    }
}

int DataManager::allDotsRewardCoins() const {
    return Tuning().coins_reward_for_stage_complete;
}

/// In silence: the result popup shows it.
void DataManager::ApplyAllDotsReward() {
    const int value = allDotsRewardValue();
    switch (allDotsReward()) {
    case AllDotsRewardType::Shield: ChangeShieldsCountBy(value, "all_dots", false); break;
    case AllDotsRewardType::Booster: AddBoosterPack(BoosterPackType::Default, value, "all_dots"); break;
    default: ChangeCoinsCountBy(value, "reward", "all_dots", false); break;
    }
}

void DataManager::RecordStoryWin(const GameplayData& run) {
    constexpr int All = 100;
    const bool allDots = run.dots >= run.dotsTarget;
    _stageStarsCollected = run.stars;
    // A percentage rounded down, so 199 of 200 dots gives 99 and 100 appears only when the target
    // is reached. The product is taken in 64 bits.
    _stageDotsCollected =
        allDots ? All : Saturated(std::int64_t{run.dots} * All / std::max(run.dotsTarget, 1));
    _newStageUnlocked = Progress().CompleteStage(activeStoryStage(), run.stars, allDots);
    // -1 means there is no new stage to animate.
    _animateNewStage = _newStageUnlocked ? activeStoryStage() + 1 : -1;
    // The flag was settled before CompleteStage marked the stage, so winning again on a fully
    // collected stage pays nothing.
    if (allDots && animateDotsProgress)
        ApplyAllDotsReward();
}

bool DataManager::tutorialComplete() const {
    return Progress().tutorialComplete;
}

/// An unfinished tutorial always starts over, and with the same purse.
void DataManager::SettleTutorial() {
    // Reads the tuning, so it belongs after the remote config has been updated.
    GameProgressData& progress = Progress();
    if (!progress.tutorialComplete) {
        progress.pwShieldsCount = Tuning().powerup_shield_quantity_at_start;
        progress.coinsCount = Tuning().currency_coins_quantity_at_start;
        progress.skipitsCount = Tuning().currency_skipits_quantity_at_start;
    }
    // Comes after the purse is filled, so a player whose tutorial is switched off still gets the
    // starting amounts.
    if (!Tuning().tutorial_enabled)
        progress.tutorialComplete = true;
    _tutorialStep = progress.tutorialComplete ? TutorialStep::Complete : TutorialStep::SwipeRight;
}

void DataManager::TutorialStarted() {
    if (SavesManager::Instance().isFirstLaunch())
        SendInGameEvent(InGameEvent::FirstTimeUserExperienceStart());
}

void DataManager::IncrementTutorialStep() {
    if (tutorialComplete())
        return;
    const int next = static_cast<int>(_tutorialStep) + 1;
    // Sent before the step moves on: the number is that of the next step, the name that of the one
    // just finished.
    if (SavesManager::Instance().isFirstLaunch())
        SendInGameEvent(InGameEvent::FirstTimeUserExperienceStepComplete(next, ToString(_tutorialStep), ""));
    _tutorialStep = static_cast<TutorialStep>(next);
    if (_tutorialStep >= TutorialStep::Complete)
        CompleteTutorial();
}

void DataManager::CompleteTutorial() {
    _tutorialStep = TutorialStep::Complete;
    Progress().tutorialComplete = true;
    // Saved at once, so a game closed right after this doesn't start the tutorial and its purse
    // over.
    SavesManager::Instance().SaveData();
    if (SavesManager::Instance().isFirstLaunch())
        SendInGameEvent(InGameEvent::FirstTimeUserExperienceComplete());
}

} // namespace quillrun
