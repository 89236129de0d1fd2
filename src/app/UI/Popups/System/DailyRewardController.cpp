/*
 * Works out the reward while the popup is being prepared and pays it on the claim. The two reward
 * fields keep the count and the sum between these moments, so the player receives the amount that
 * was displayed.
 */
#include "app/UI/Popups/System/DailyRewardController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Math/Saturating.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

void DailyRewardController::WhenCreated() {
    _view.claim->OnClick(*this, &DailyRewardController::BtnClaimPressed);
}

void DailyRewardController::PrepareToShow() {
    DataManager& data = DataManager::Instance();
    _rewardCount = data.subscriptionRewardCount();
    // Multiplied in 64 bits before narrowing, so a large product cannot overflow first; 100 coins
    // for 3 days give 300.
    _rewardValue = Saturated(std::int64_t{data.dailySubscriptionCoins()} * _rewardCount);
    _view.days->SetParams(_rewardCount);
    _view.prize->SetParams(_rewardValue);
    SparklingPopupController::PrepareToShow();
}

void DailyRewardController::BtnClaimPressed() {
    // Without this a second press would pay the coins again.
    if (closed())
        return;
    DataManager& data = DataManager::Instance();
    data.ChangeCoinsCountBy(_rewardValue, "reward", "premium.daily", true);
    data.ClaimSubscriptionReward(_rewardCount);
    GameStateController::PlayBuySound();
    Close();
}

} // namespace quillrun
