/*
 * Brings the game to the map, the arcade tab or a bare frame of header widgets, with one named
 * set-up for each picture. WinStages starts the game and writes progress straight into its data,
 * so the set-ups that use it call it before Enter or Open. Once a set-up returns,
 * tools/gallery/main.cpp lets the screen come to rest, lints it and takes the picture.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Header/BlockEnergyController.h"
#include "app/UI/Main/Header/BlockHeaderController.h"
#include "app/UI/Main/Header/BlockLevelController.h"
#include "app/UI/Main/Header/BtnFreeChestController.h"
#include "app/UI/Main/Header/CurrencyBlocks.h"
#include "app/UI/Main/ScreenMainController.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

/// A player who has won the first `count` stages, some of them better than others.
void WinStages(GalleryGame& game, int count) {
    game.Start();
    GameProgressData& progress = game.progress();
    // The second argument stays between 1 and 3: stage 0 gives 3, stage 2 gives 3 - 1 - 0 = 2, and
    // stage 14 is the first to lose both points and give 1.
    for (int stage = 0; stage < count; ++stage)
        progress.CompleteStage(stage, 3 - stage % 4 / 2 - stage % 5 / 4, stage % 3 != 1);
    // Stages count from zero, so this is the index just after the last one won.
    progress.activeStoryStage = count;
    progress.stagePressed = true;
    progress.coinsCount = 731 * count;
    progress.allScore = 2'900 * count;
    progress.piggyCoins = progress.piggyCoinsTarget = 140 * count;
    progress.chestsCount = 2;
}

void ShowWidgets(GalleryGame& game) {
    WinStages(game, 9);
    game.progress().skipitsCount = 12'345;
    game.progress().energyCount = 1;
    game.Open(GameState::Undefined);
    const BuildScope scope;
    const Widget<> content = AddScreenFrame(Node::Create());
    AddCurrencyHeader(content);
    const auto panel = AddPanel(content);
    AddLevelBlock(panel)->UpdateLevelProgress(false);
    AddSkipitsBlock(panel);
    AddEnergyBlock(panel);
    AddFreeChestButton(panel);
}

const GalleryArea MainScreen{
    {"main-map-first-visit", [](GalleryGame& game) { game.Enter(); }},
    {"main-map",
     [](GalleryGame& game) {
         WinStages(game, 13);
         game.Enter();
     }},
    {"main-map-end",
     [](GalleryGame& game) {
         // The stage count below is read before WinStages gets to its own Start, hence this
         // earlier one.
         game.Start();
         WinStages(game, game.data().storyStagesCount());
         game.Enter();
         game.Do(RtlMirror::isRtl() ? "drag 70 180 130 180 0.3" : "drag 130 180 70 180 0.3");
     }},
    {"main-map-tutorial",
     [](GalleryGame& game) {
         game.SeedSave("{}");
         game.Start();
         game.progress().CompleteStage(0, 2, false);
         game.data().setAnimateNewStage(1);
         game.Open(GameState::MainMenu);
     }},
    {"main-arcade-first-visit",
     [](GalleryGame& game) {
         game.Enter();
         game.Do("tap TabArcade");
     }},
    {"main-arcade-records",
     [](GalleryGame& game) {
         WinStages(game, 30);
         game.progress().arcadeBoosterIndex = 4;
         game.data().setArcadeDots(3'120);
         game.data().ProcessArcadeResults(24'680, 1'357);
         // Chosen before Enter, so no tap on the tab is needed, unlike in the first-visit entry.
         game.data().activeTab = ScreenMainController::Arcade;
         game.Enter();
     }},
    {"main-widgets", ShowWidgets},
};

} // namespace
} // namespace quillrun
