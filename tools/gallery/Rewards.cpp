/*
 * Opens the popups that hand out or sell coins and other rewards, each over a game that has been
 * entered. The helpers write the amount or the starting time into the game's data first and ask
 * the shell for the popup last, since the calls that show the piggy bank, the idle income and the
 * offer are not given those values.
 */
#include "helpers/TimeManager/QvTimeManager.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

auto Reward(RewardType type, int value) {
    // Copies the type and value, because the set-up runs long after this call has returned.
    return [=](GalleryGame& game) {
        game.Enter();
        game.shell().ShowRewardPopup("gallery", type, value, true);
        game.Do("until button Claim");
    };
}

void ShowPiggyBank(GalleryGame& game, int coins) {
    game.Enter();
    // Sets the target and the amount to the same number, so no old target is left to compare with
    // the new coins.
    game.progress().piggyCoinsTarget = game.progress().piggyCoins = coins;
    game.shell().ShowPiggyBank("gallery");
}

/// The player has been away this long.
void ShowIdleIncome(GalleryGame& game, int seconds) {
    game.Enter();
    // Counts back from the game's present time: 5 * 3600 puts the start 18000 seconds, or five
    // hours, ago.
    game.progress().idleIncome.ResetState(QvTimeManager::UnixUtcNow() - seconds);
    game.shell().ShowIdleIncome("gallery");
}

const GalleryArea Rewards{
    {"reward-coins", Reward(RewardType::Coins, 2500)},
    {"reward-shields", Reward(RewardType::Shield, 3)},
    {"reward-mask", Reward(RewardType::Mask, 5)},
    {"economy-piggy-bank", [](GalleryGame& game) { ShowPiggyBank(game, 2125); }},
    {"economy-piggy-bank-full", [](GalleryGame& game) { ShowPiggyBank(game, 5000); }},
    {"economy-idle-income-early", [](GalleryGame& game) { ShowIdleIncome(game, 240); }},
    {"economy-idle-income", [](GalleryGame& game) { ShowIdleIncome(game, 5 * 3600); }},
    {"economy-idle-income-full", [](GalleryGame& game) { ShowIdleIncome(game, 30 * 3600); }},
    {"economy-special-offer",
     [](GalleryGame& game) {
         game.Enter();
         game.data().setLocalOfferIndex(1);
         // Puts the start of the offer ten minutes in the past.
         game.data().setLocalOfferTimestamp(QvTimeManager::UnixUtcNow() - 600);
         game.shell().ShowLocalOffer("shop", "btn_pressed");
     }},
    {"economy-no-coins",
     [](GalleryGame& game) {
         game.Enter();
         game.shell().ShowNoCoinsPopup();
     }},
};

} // namespace
} // namespace quillrun
