/*
 * Announces one reward, then settles it on the way out. PrepareToShow fills the prize and the
 * description, and the claim button slides in after the show, with a tutorial pointer if the
 * tutorial is not complete. The button simply closes the popup; the payout sits in PrepareToHide.
 * Hide may run twice, because a tutorial overlay has to go first.
 */
#include "app/UI/Rewards/PopupRewardController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Effects/StarsEffectController.h"
#include "app/UI/Kit/RewardIcon.h"
#include "app/UI/Kit/SlidingBlock.h"
#include "app/UI/Rewards/Celebration.h"
#include "app/UI/Rewards/PrizeDisplay.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shell/TutorialOverlayController.h"
#include "helpers/Feedbacks/HapticController.h"

namespace quillrun {

PopupRewardController::PopupRewardController(const PopupFrame& frame, View view, RewardType type, int value,
                                             bool animateResourcesBar)
    : DefaultPopupController(frame), _view(view), _rewardType(type), _rewardValue(value) {
    // An inherited member, which the initializer list of a derived class cannot set.
    _animateBlockCurrency = animateResourcesBar;
}

void PopupRewardController::WhenCreated() {
    _view.claim->OnClick(*this, &PopupRewardController::Close);
}

void PopupRewardController::PrepareToShow() {
    _view.description->setLocalizableKey(ShowPrize());
    DefaultPopupController::PrepareToShow();
}

std::string PopupRewardController::ShowPrize() const {
    // Shared by the kinds that show a picture over an amount; it passes the key through so that
    // each case stays one line.
    const auto item = [this](std::string key) {
        _view.prize->ShowItem(RewardIcon::SpriteOf(_rewardType, RewardIcon::Size::Large), _rewardValue);
        return key;
    };
    switch (_rewardType) {
    case RewardType::Coins: _view.prize->ShowCoins(_rewardValue); return "str.coins";
    case RewardType::Shield: return item("str.shields");
    case RewardType::Energy: return item("str.energy");
    case RewardType::Skipits: return item("str.skipits");
    // Here the value is a mask id, not an amount, and the key is the name of that mask.
    case RewardType::Mask: return _view.prize->ShowMask(_rewardValue);
    default: return {};
    }
}

std::string_view PopupRewardController::claimSound() const {
    switch (_rewardType) {
    case RewardType::Coins: return "ui/coins";
    case RewardType::Shield:
    case RewardType::Energy:
    case RewardType::Skipits:
    case RewardType::Mask: return "ui/upgrade";
    default: return {};
    }
}

void PopupRewardController::Show() {
    DefaultPopupController::Show();
    _view.stars->ActivateEmitter();
}

void PopupRewardController::AfterShowAction() {
    // The pointer waits for the end of the slide, when the button has reached its place.
    _view.claimBlock->SlideIn().OnComplete([this] { PointAtClaim(); });
}

void PopupRewardController::PointAtClaim() {
    if (!DataManager::Instance().tutorialComplete())
        _tutorialOverlay = Celebration::PointAt(*_view.claim);
}

void PopupRewardController::PrepareToHide() {
    if (const std::string_view clip = claimSound(); !clip.empty())
        Celebration::Play(clip);
    HapticController::Instance().Play(HapticPattern::Medium);
    DataManager& data = DataManager::Instance();
    // Only these three kinds change data here. Shields and energy get just the sound and the
    // haptic.
    if (_rewardType == RewardType::Coins)
        data.RedeemCoinsBuffer(true);
    else if (_rewardType == RewardType::Skipits)
        data.RedeemSkipitsBuffer(true);
    else if (_rewardType == RewardType::Mask)
        data.setActiveMaskId(_rewardValue);
    DefaultPopupController::PrepareToHide();
}

void PopupRewardController::Hide() {
    // Runs later, when the popup may already be gone, hence the test of the reference before the
    // call.
    const auto hideAgain = [self = Ref(*this)] {
        if (self)
            self->Hide();
    };
    // The exchange clears the member before the overlay is asked to hide, so the second call of
    // Hide finds it empty and goes on to the steps below. Without that, Hide would ask again each
    // time. If the overlay answers false, the popup hides at once.
    if (std::exchange(_tutorialOverlay, nullptr) &&
        GameStateController::Instance().HideTutorialOverlay(hideAgain))
        return;
    _view.claimBlock->SlideOut();
    _view.stars->StopEmitter();
    DefaultPopupController::Hide();
}

} // namespace quillrun
