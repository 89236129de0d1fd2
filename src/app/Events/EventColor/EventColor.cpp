/*
 * Deals the stages of each colour quest, turns their saved indexes back into mazes, colours and
 * pictures, and pays for what is won. SetUpOccurrence stores only indexes and a seed in the saved
 * state, and the methods that take a level rebuild the rest from them on demand. A win passes
 * through CompleteActiveStage into the gallery, which later decides in PayPackChest whether a
 * pack's chest is due. The pack index must be set before pictures are drawn or looked up, since
 * sprite indexes count within that pack.
 */
#include "app/Events/EventColor/EventColor.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/DataManager.h"
#include "app/Events/DrawPool.h"
#include "app/Events/StageSeries.h"
#include "core/Constants/GameplayConstants.h"
#include "core/Masks/MasksSettings.h"
#include "core/StagesGenerator/SeededDraw.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {
namespace {

constexpr int EnemiesKept = 4;
// Covers the rotateIndex values 0 to 2. A half turn needs no value of its own, because flipping
// both ways gives the same maze.
constexpr int RotationsCount = 3;

/// The fifth pack of pictures has a mask of its own.
constexpr int PackWithOwnMask = 4;
constexpr int MaskOfThePack = 3110;

} // namespace

std::optional<LevelDataEventColor> EventColor::activeStageData() {
    return StageSeries::CopyOfActive(state().stages);
}

LevelDataEventColor EventColor::finishedLevelData() {
    return StageSeries::LastWon(state().stages);
}

// Rebuilds the maze from the saved indexes and seed alone. A flip along one axis and a quarter
// turn do not commute, so swapping these steps would change the mazes of a series already under
// way.
StageInfo EventColor::StageInfoForLevel(const LevelDataEventColor& level) {
    StageInfo stage = StagesLoader::Instance().EventStageInfo(StagesLoader::ColorList, level.stageIndex);
    StageSeries::Flip(stage, level.flipIndex);
    StageSeries::Rotate(stage, level.rotateIndex);
    stage.KeepEnemies(EnemiesKept, SeededDraw(level.randomSeed));
    return stage;
}

EventColorSettings::LevelColors EventColor::ColorsForLevel(const LevelDataEventColor& level) {
    return settings().ColorsWithIndex(level.colorsIndex);
}

Sprite EventColor::ImageSpriteForLevel(const LevelDataEventColor& level) {
    return IsIndex(level.spriteIndex, settings().ImagesPackSize(packIndex()))
               ? settings().LevelsImages(packIndex())[level.spriteIndex]
               : Sprite();
}

Sprite EventColor::PreviewSpriteForLevel(const LevelDataEventColor& level) {
    // Has to come first: LevelsPreviews uses at(), which throws for a pack that does not exist,
    // while ImagesPackSize answers 0 for it.
    if (settings().ImagesPackSize(packIndex()) == 0)
        return {};
    const std::vector<Sprite>& previews = settings().LevelsPreviews(packIndex());
    // Checked against the previews' own count, since that list may be shorter than the images.
    return IsIndex(level.spriteIndex, std::ssize(previews)) ? previews[level.spriteIndex] : Sprite();
}

void EventColor::CompleteActiveStage(bool success) {
    // Points into the saved stages, so the changes below are written to the save's own record.
    LevelDataEventColor* level = StageSeries::Active(state().stages);
    if (!success || !level)
        return;
    level->completed = true;
    gallery().AddImage(packIndex(), level->spriteIndex, level->colorsIndex);
    lives().GiveBack();
}

const MaskData* EventColor::DrawPrizeMask() {
    const DataManager& data = DataManager::Instance();
    int maskId = QvListExtension::Any(data.rewardMasksList());
    // The pack's own mask replaces the random one until the player has it. From then on this pack
    // gives a random mask like the others.
    if (packIndex() == PackWithOwnMask && !data.IsMaskPurchased(MaskOfThePack))
        maskId = MaskOfThePack;
    return maskId == 0 ? nullptr : MasksSettings::FindMaskData(maskId);
}

bool EventColor::canBePlayed() const {
    return StagesLoader::Instance().EventStagesCount(StagesLoader::ColorList) > 0;
}

void EventColor::SetUpOccurrence() {
    // The packs take turns: with 5 packs, occurrence 7 uses pack 2. The lower bound of 1 avoids a
    // division by zero when there are no packs.
    state().imagesPackIndex = eventIndex() % std::max(settings().imagesPacksCount(), 1);
    DrawPool pictures("pictures", settings().ImagesPackSize(packIndex()));
    DrawPool layouts("colour stages", StagesLoader::Instance().EventStagesCount(StagesLoader::ColorList));
    const int colorsCount = std::max(static_cast<int>(settings().levelsColors.size()), 1);
    const int wallsCount = std::max(GameplayConstants::Instance().wallTypesCount, 1);
    const int firstColors = Random::Range(0, colorsCount);
    const int firstWalls = Random::Range(0, wallsCount);

    for (int index = 0; index < settings().stagesCount; ++index) {
        LevelDataEventColor& level = state().stages.emplace_back();
        level.index = index;
        level.spriteIndex = pictures.Draw();
        level.stageIndex = layouts.Draw();
        // Steps through the sets from a random first one, so neighbouring stages differ whenever
        // there are at least two. With 4 sets and a first of 3, the stages get 3, 0, 1, 2.
        level.colorsIndex = (firstColors + index) % colorsCount;
        level.wallsIndex = (firstWalls + index) % wallsCount;
        level.randomSeed = Random::Range(0, std::numeric_limits<int>::max());
        level.flipIndex = Random::Range(0, StageSeries::FlipsCount);
        level.rotateIndex = Random::Range(0, RotationsCount);
    }
}

/// The series and the mask are read first: completing may begin the next occurrence, with another pack.
EventPrize EventColor::CompleteAndPay() {
    const bool allWon = allStagesCompleted();
    if (!allWon && !timeIsOver())
        return {};
    // Reached only when the time has run out with the series unfinished: the occurrence is closed
    // and an empty prize returned.
    if (!allWon) {
        Complete();
        return {};
    }
    AchievementsManager::Instance().IncrementAchievementProgress(AchievementType::CompleteColorQuest, 1);
    const MaskData* mask = DrawPrizeMask();
    Complete();
    return {EventPrize::NoPlace, {RewardType::ChestEpic, 1}, mask ? mask->id : EventPrize::NoMask};
}

bool EventColor::PayPackChest(int pack) {
    // A repeated call stops here, because ClaimReward has stored the entry that RewardAvailable
    // looks for.
    if (!gallery().RewardAvailable(pack))
        return false;
    DataManager::Instance().IncrementChestsCount(1, "ev_color_gallery", "ev_color_gallery");
    gallery().ClaimReward(pack);
    return true;
}

} // namespace quillrun
