#pragma once

#include "app/Data/RewardType.h"
#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class PrizeDisplay;
class StarsEffectController;
class TextLocalizable;
class TutorialOverlayController;

/// Announces one reward that has been granted: coins, shields, energy, skipits or a mask. Coins and skipits
/// wait in their buffers until it closes, so that the header counts them up then.
class PopupRewardController final : public DefaultPopupController {
public:
    struct View {
        Ref<StarsEffectController> stars;
        Ref<PrizeDisplay> prize;
        Ref<TextLocalizable> description;
        Ref<SlidingBlock> claimBlock;
        Ref<ButtonExt> claim;
    };

    /// For a mask, `value` is its id.
    PopupRewardController(const PopupFrame& frame, View view, RewardType type, int value,
                          bool animateResourcesBar);

private:
    std::string popupId() const override { return "reward"; }
    std::string result() const override { return "claim"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void Show() override;
    void AfterShowAction() override;
    void PrepareToHide() override;
    void Hide() override;

    /// Answers the key of the description.
    std::string ShowPrize() const;
    /// Empty for a kind that the popup does not announce.
    std::string_view claimSound() const;
    void PointAtClaim();

    View _view;
    RewardType _rewardType;
    int _rewardValue;
    Ref<TutorialOverlayController> _tutorialOverlay;
};

PopupRewardController& PopupRewardTemplate(Node& root, RewardType type, int value, bool animateResourcesBar);

} // namespace quillrun
