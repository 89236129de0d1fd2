/*
 * Shows idle earnings as they grow and pays them out on a claim. UpdateContent copies the figures
 * of DataManager into the cached members, and the other update methods draw from those members and
 * from live data. EveryFrame calls it at a fixed interval, EveryStep when a live figure departs
 * from its cached copy, and ClaimRewards just before paying, so that what flies matches what is
 * redeemed. Once the cached state says the time limit is reached, EveryStep does nothing more.
 */
#include "app/UI/Rewards/PopupIdleIncomeController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Rewards/CardFace.h"
#include "app/UI/Rewards/CellIdleIncomeReward.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Time/Time.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Settings/GameSettings.h"
#include "helpers/TimeManager/QvTimeManager.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

/// The whole popup is refreshed at least this often, in seconds.
constexpr float RefreshSeconds = 60;
constexpr float FlightStagger = 0.1f;
// The count handed to the coin flight in place of the earned sum; doubled rewards make it 10.
constexpr int CoinFlights = 5;

// Formats hours with one decimal and drops a zero one: 5400 gives "1.5" and 7200 gives "2".
// Rounding comes first, so 7300, about 2.03 hours, also gives "2".
std::string Hours(int seconds) {
    const std::string text = fmt::format("{:.1f}", static_cast<float>(seconds) / 3600);
    return text.ends_with(".0") ? text.substr(0, text.size() - 2) : text;
}

} // namespace

void PopupIdleIncomeController::WhenCreated() {
    _view.close->OnClick(*this, &PopupIdleIncomeController::BtnClosePressed);
    _view.claim->OnClick(*this, &PopupIdleIncomeController::ClaimRewards);
}

void PopupIdleIncomeController::PrepareToShow() {
    DefaultPopupController::PrepareToShow();
    const DataManager& data = DataManager::Instance();
    _view.coinsRate->SetParams(data.idleIncomeRate());
    _view.idleTimeMax->SetParams(Hours(data.idleIncomeTimeMax()));
    UpdateContent();
}

void PopupIdleIncomeController::EveryFrame() {
    _updateTimer += Time::delta();
    if (_updateTimer >= RefreshSeconds)
        UpdateContent();
}

void PopupIdleIncomeController::EveryStep() {
    // At the limit only the timer in EveryFrame and a claim still refresh the popup.
    if (_isMaxTime)
        return;
    const DataManager& data = DataManager::Instance();
    // The cached members hold what is on screen, so a full refresh runs only when one of them is
    // out of date. The limit needs no comparison: _isMaxTime is false here, so a true answer is
    // itself a change.
    if (data.isIdleMaxTime() || data.hasIdleRewards() != _hasRewards ||
        data.idleCoinsValue() != _coinsValue || data.idleRewardsCount() != _extraRewardsCount)
        UpdateContent();
    if (!data.isIdleMaxTime())
        UpdateProgress();
    // Without rewards the button shows a countdown, which moves on even while no cached figure
    // changes.
    if (!_hasRewards)
        UpdateBtnClaimState();
}

void PopupIdleIncomeController::UpdateContent() {
    DataManager& data = DataManager::Instance();
    // Comes before the copying below; the other way round, the members would hold figures from
    // before the update.
    data.UpdateIdleIncomeState();
    _updateTimer = 0;
    _isMaxTime = data.isIdleMaxTime();
    _hasRewards = data.hasIdleRewards();
    _coinsValue = data.idleCoinsValue();
    _extraRewardsCount = data.idleRewardsCount();
    // The calls from here on read the members set above, so they must stay after them.
    UpdateProgress();
    UpdateBtnClaimState();
    _view.sandglass->SetActive(!_hasRewards);
    _view.cellReward->node().SetActive(_hasRewards);
    if (_hasRewards)
        UpdateRewards();
}

void PopupIdleIncomeController::UpdateProgress() {
    const DataManager& data = DataManager::Instance();
    // The casts avoid integer division: 3600 of 7200 seconds fills 0.5, not 0. The lower bound of
    // 1 keeps a limit of zero from becoming a divisor.
    _view.progress->setFillAmount(static_cast<float>(data.idleTime()) /
                                  static_cast<float>(std::max(data.idleIncomeTimeMax(), 1)));
    if (data.isIdleMaxTime()) {
        _view.progress->SetText("str.btn.upgrade.max");
        return;
    }
    const TimeText time = QvTimeManager::SeparateTimeToShortLocalizedString(data.idleTime());
    _view.progress->SetText(time.key, TextParams(time.parameters));
}

void PopupIdleIncomeController::UpdateBtnClaimState() {
    const DataManager& data = DataManager::Instance();
    ButtonExt& claim = *_view.claim;
    const ButtonExtState before = claim.state();
    if (_hasRewards) {
        claim.setState(ButtonExtState::Normal);
        claim.setCaptionLocalizableKey("str.btn.claim");
    } else {
        claim.setState(ButtonExtState::Disabled);
        // The time left until the minimum: with a minimum of 600 seconds and 450 passed, the
        // caption counts 150.
        const TimeText time =
            QvTimeManager::SeparateTimeToShortLocalizedString(data.idleIncomeTimeMin() - data.idleTime());
        claim.SetCaptionLocalizableKeyAndParams(time.key, time.parameters);
    }
    claim.setBlinkAnimationEnabled(_isMaxTime);
    // While there are no rewards this method runs on every step before the limit, so the shell is
    // told only when the state really changes.
    if (claim.state() != before)
        GameStateController::Instance().UpdateActiveButton();
}

void PopupIdleIncomeController::UpdateRewards() {
    const DataManager& data = DataManager::Instance();
    const int doubling = data.idleRewardsDoubled() ? 2 : 1;
    _view.cellReward->setValue(_coinsValue * doubling);
    // Cells are added on demand and kept for later refreshes, so a repeated call adds none. They
    // go under the parent of the coin cell and so share its grid.
    while (std::ssize(_extraCells) < _extraRewardsCount) {
        Node& parent = *_view.cellReward->node().parent();
        _extraCells.push_back(AddIdleIncomeCell(parent));
    }
    for (int index = 0; index < _extraRewardsCount; ++index) {
        CellIdleIncomeReward& cell = *_extraCells[index];
        const IdleReward reward = data.GetIdleRewardWithIndex(index);
        switch (reward.type) {
        case IdleRewardType::PowerupCard:
        // The braces give face a scope of its own; without them the later case labels would jump
        // past its initialization, which does not compile.
        case IdleRewardType::MaskCard: {
            const CardFace face = reward.type == IdleRewardType::MaskCard ? CardFace::OfMask(reward.id)
                                                                          : CardFace::OfPowerup(reward.id);
            cell.setIcon(face.icon);
            cell.setBgColor(face.cardColor);
            cell.setIconColor(face.iconColor);
            break;
        }
        case IdleRewardType::Shield:
        case IdleRewardType::Count:
            cell.setIcon(Sprite::Named("ui/rewards/shield"));
            cell.setBgColor(GameSettings::yellowColor());
            cell.setIconColor(GameSettings::yellowColor());
            break;
        }
        cell.setValue(reward.value * doubling);
    }
}

void PopupIdleIncomeController::ClaimRewards() {
    if (closed())
        return;
    // Brings the cached count and the cells up to date first, so that each index below has a cell
    // and the rewards check is current.
    UpdateContent();
    if (!_hasRewards)
        return;
    DataManager& data = DataManager::Instance();
    GameStateController& shell = GameStateController::Instance();
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/coins"));
    HapticController::Instance().Play(HapticPattern::Success);

    const int doubling = data.idleRewardsDoubled() ? 2 : 1;
    const int count = _extraRewardsCount;
    // The stagger falls from the first cell to the last: with two extra rewards the coins and the
    // first extra get 0.2, and the second gets 0.1. With none, the coins get 0.
    shell.AnimateRewardAddition(RewardType::Coins, _view.cellReward->node().position(),
                                CoinFlights * doubling, static_cast<float>(count) * FlightStagger);
    for (int index = 0; index < count; ++index) {
        const IdleReward reward = data.GetIdleRewardWithIndex(index);
        const RewardType type = reward.type == IdleRewardType::PowerupCard ? RewardType::UpgradeCardPowerup
                                : reward.type == IdleRewardType::MaskCard  ? RewardType::UpgradeCardMask
                                                                           : RewardType::Shield;
        shell.AnimateRewardAddition(type, _extraCells[index]->node().position(), reward.value * doubling,
                                    static_cast<float>(count - index) * FlightStagger, reward.id);
    }
    _view.cellReward->node().SetActive(false);
    for (const Ref<CellIdleIncomeReward>& cell : _extraCells)
        cell->node().SetActive(false);
    // Comes last because the loop above still reads the rewards by index from the same data.
    data.RedeemIdleIncome();
    Close();
}

} // namespace quillrun
