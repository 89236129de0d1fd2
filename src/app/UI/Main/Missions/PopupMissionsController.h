#pragma once

#include "app/Missions/MissionsProgressData.h"
#include "app/UI/Popups/DefaultPopupController.h"

#include <array>

namespace quillrun {

class ButtonExt;
class Image;
class MissionCell;
class MissionReward;
class ProgressBar;
class ScrollView;
class TextLocalizable;

/// The week of daily missions: a tab for each day, the rows of the chosen day, the track of rewards for the
/// missions claimed, with the week's chest at its end, and the time that the week has left.
class PopupMissionsController final : public DefaultPopupController {
public:
    using Days = MissionsProgressData;
    enum class CloseAction { Undefined, Close };

    struct View {
        Ref<ButtonExt> close;
        Ref<TextLocalizable> timeRemaining;
        Ref<ProgressBar> bar;
        std::vector<Ref<MissionReward>> rewards;
        std::vector<Ref<TextLocalizable>> rewardValues;
        Ref<MissionReward> chest;
        std::array<Ref<ButtonExt>, Days::DaysCount> tabs;
        std::array<Ref<Image>, Days::DaysCount> locks;
        Ref<ScrollView> list;
    };

    PopupMissionsController(const PopupFrame& frame, View view);

    int activeTab() const { return _activeTab; }
    bool Locked(int day) const;
    const std::vector<Ref<MissionCell>>& rows(int day) const {
        return _missions[static_cast<std::size_t>(day)];
    }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EveryStep() override;
    void PrepareToShow() override;

    void BtnTabPressed(int day);
    void BtnRewardPressed(int index);
    void BtnRewardChestPressed();
    void UpdateTabs();
    void UpdateContent();
    void UpdateRewardsState(bool animated);
    void UpdateTimeLeft();
    void FocusChanged(ButtonExt& button);

    View _view;
    int _activeTab = 0;
    CloseAction _closeAction = CloseAction::Undefined;
    std::array<std::vector<Ref<MissionCell>>, Days::DaysCount> _missions;
    int _shownSeconds = -1;
};

PopupMissionsController& PopupMissionsTemplate(Node& root);

} // namespace quillrun
