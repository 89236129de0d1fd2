/*
 * Shows the popups that the system side of the game raises, such as a cloud conflict, rating,
 * daily reward, lost network or holiday mask. Where a popup depends on the clock, the network or a
 * stored setting, the set-up arranges that first and asks for the popup last.
 */
#include "app/UI/Popups/System/CheckInternetController.h"
#include "app/UI/Popups/System/WhatNewPopupController.h"
#include "engine/Storage/Preferences.h"
#include "tools/drive/Driver.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

/// Noon UTC on 20 December 2025.
constexpr std::int64_t Midwinter = 1'766'232'000;

/// Another device uploads richer progress, and then this one saves its own.
void MakeConflict(GalleryGame& game) {
    game.Enter();
    // The order makes the conflict: 12400 coins are uploaded from elsewhere first, and then this
    // device saves its 350. The two raw strings join into one command.
    game.Do(
        R"(other-device {"gameProgress":{"tutorialComplete":true,"coinsCount":12400,"pwShieldsCount":9,)"
        R"("bestScore":48210,"allScore":250000,"stages":[{"stars":3},{"stars":3},{"stars":2},{"stars":1}]}})");
    game.progress().coinsCount = 350;
    SavesManager::Instance().SaveData();
    // The popup is not asked for here; it comes in answer to the save, so the set-up waits for it.
    game.Do("until popup PopupCloudConflictController");
}

const GalleryArea SystemPopups{
    {"system-cloud-conflict", MakeConflict},
    {"system-rate-us",
     [](GalleryGame& game) {
         game.Enter();
         game.shell().ShowRateUs("gallery");
         game.Do("until button Star1", "wait 1.3");
     }},
    {"system-rate-us-rated",
     [](GalleryGame& game) {
         game.Enter();
         game.shell().ShowRateUs("gallery");
         game.Do("until button Star4", "tap Star4");
     }},
    {"system-whats-new",
     [](GalleryGame& game) {
         game.Enter();
         GameStateController::InstantiatePopup(WhatNewPopupTemplate, "gallery");
     }},
    {"system-daily-reward",
     [](GalleryGame& game) {
         game.Enter();
         // Moves the clock on by 2 * 86400 seconds, which is two days.
         game.Do("clock +172800");
         game.shell().ShowDailyReward("gallery");
     }},
    {"system-ask-notifications",
     [](GalleryGame& game) {
         // The save must be in place before Enter loads the game; it says only that the tutorial
         // is done.
         game.SeedSave(R"({"gameProgress":{"tutorialComplete":true}})");
         game.Enter();
         game.shell().ShowAskNotifications("gallery");
     }},
    {"system-no-internet",
     [](GalleryGame& game) {
         game.Enter();
         // The network goes down after Enter and before the popup is built, so the game itself is
         // entered while online.
         game.driver().platform().system().setNetworkReachable(false);
         GameStateController::InstantiatePopup(CheckInternetTemplate, "gallery");
     }},
    {"system-holiday-mask",
     [](GalleryGame& game) {
         // Set before Enter, so that the game is entered in December.
         game.SetTime(Midwinter);
         game.Enter();
         // Entering has offered it already, and it is offered only once in a while.
         Preferences::current().SetInt("msk.snt.shw", 0);
         game.data().setActiveMaskId(0);
         game.shell().ShowPopupMaskSanta();
     }},
    {"system-promo",
     [](GalleryGame& game) {
         game.Enter();
         game.shell().ShowPromoFetchPopup("gallery");
     }},
};

} // namespace
} // namespace quillrun
