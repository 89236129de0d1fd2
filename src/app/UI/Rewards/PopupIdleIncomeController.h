/*
 * Declares the idle income popup: the template fills a View with widgets, and the controller keeps
 * that View beside a cached copy of the figures it last drew.
 */
#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

#include <vector>

namespace quillrun {

// Forward declarations are enough, since the header names these types only as arguments of Ref.
class ButtonExt;
class CellIdleIncomeReward;
class ProgressBar;
class TextLocalizable;

/// Collects what the player earned while away: coins by the hour, and now and then a shield or a card.
class PopupIdleIncomeController final : public DefaultPopupController {
public:
    enum class CloseAction { Undefined, Close };

    struct View {
        Ref<TextLocalizable> coinsRate;
        Ref<TextLocalizable> idleTimeMax;
        Ref<ProgressBar> progress;
        Ref<Node> sandglass;
        // The coin cell; its parent also receives the extra cells.
        Ref<CellIdleIncomeReward> cellReward;
        Ref<ButtonExt> claim;
        Ref<ButtonExt> close;
    };

    PopupIdleIncomeController(const PopupFrame& frame, View view)
        : DefaultPopupController(frame), _view(view) {}

private:
    std::string popupId() const override { return "idle_income"; }
    std::string result() const override { return "undefined"; }

    void WhenCreated() override;
    void EveryFrame() override;
    void EveryStep() override;
    void PrepareToShow() override;

    void UpdateContent();
    void UpdateProgress();
    void UpdateBtnClaimState();
    void UpdateRewards();
    void ClaimRewards();

    View _view;
    // Grows to the largest number of extra rewards drawn so far and never shrinks; the index of a
    // cell is the index of its reward.
    std::vector<Ref<CellIdleIncomeReward>> _extraCells;
    // The undoubled amount; the doubling is applied when it is drawn.
    int _coinsValue = 0;
    int _extraRewardsCount = 0;
    bool _hasRewards = false;
    bool _isMaxTime = false;
    // Seconds since the last UpdateContent, whatever caused that call.
    float _updateTimer = 0;
};

PopupIdleIncomeController& PopupIdleIncomeTemplate(Node& root);

} // namespace quillrun
