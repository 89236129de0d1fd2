#pragma once

#include "app/UI/Popups/SparklingPopupController.h"

namespace quillrun {

class ButtonExt;
class TextLocalizable;

/// Pays the coins of every day since the last claim, up to a month of them. Only claiming closes it.
class DailyRewardController final : public SparklingPopupController {
public:
    struct View {
        Ref<StarsEffectController> sparkles;
        Ref<TextLocalizable> days;
        Ref<TextLocalizable> prize;
        Ref<ButtonExt> claim;
    };

    DailyRewardController(const PopupFrame& frame, View view)
        : SparklingPopupController(frame, view.sparkles), _view(view) {}

    int rewardValue() const { return _rewardValue; }

private:
    bool canBeClosedOutside() const override { return false; }
    std::string popupId() const override { return "daily_reward"; }
    std::string result() const override { return "claim"; }

    void WhenCreated() override;
    void PrepareToShow() override;

    void BtnClaimPressed();

    View _view;
    int _rewardCount = 0;
    int _rewardValue = 0;
};

DailyRewardController& DailyRewardTemplate(Node& root);

} // namespace quillrun
