/*
 * Runs the popup of the week's missions: the day tabs, the list of the chosen day, the reward
 * track with its chest, and the time left. PrepareToShow brings the manager up to date and draws
 * everything from it. After that, a press on a tab redraws the tabs and the list, while a claimed
 * mission comes back through OnMissionClaimed and redraws the track. `_activeTab` decides which
 * day's rows are in view, and once `_closeAction` is set the clock is left alone.
 */
#include "app/UI/Main/Missions/PopupMissionsController.h"

#include "app/Missions/MissionsManager.h"
#include "app/Missions/MissionsSettings.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Main/Missions/MissionCell.h"
#include "app/UI/Main/Missions/MissionReward.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {
namespace {

/// The bar ends short of the chest, which stands at the track's end.
constexpr float TrackShare = 0.83f;
constexpr float FillSeconds = 0.3f;
constexpr float LabelSwell = 1.1f;
/// The tab of the day shown is larger, and alone names its day. The widths share the row between them.
constexpr Vec2 ActiveTabSize{27, 27};
constexpr Vec2 TabSize{20, 22};
constexpr float FocusScrollSeconds = 0.3f;

MissionsManager& Missions() {
    return MissionsManager::Instance();
}

} // namespace

PopupMissionsController::PopupMissionsController(const PopupFrame& frame, View view)
    : DefaultPopupController(frame), _view(std::move(view)) {}

void PopupMissionsController::WhenCreated() {
    _view.close->OnClick(*this, [this] {
        // Set before Close, so that EveryStep does nothing more while the popup goes.
        _closeAction = CloseAction::Close;
        Close();
    });
    for (int day = 0; day < Days::DaysCount; ++day)
        _view.tabs[static_cast<std::size_t>(day)]->OnClick(*this, [this, day] { BtnTabPressed(day); });
    for (std::size_t i = 0; i < _view.rewards.size(); ++i)
        _view.rewards[i]->button().OnClick(*this, [this, i] { BtnRewardPressed(static_cast<int>(i)); });
    _view.chest->button().OnClick(*this, &PopupMissionsController::BtnRewardChestPressed);
}

void PopupMissionsController::WhenEnabled() {
    // Animated, as the count changes before the player's eyes; PrepareToShow draws the same state
    // at once.
    Listen(MissionsManager::OnMissionClaimed, [this] { UpdateRewardsState(true); });
    Listen(GameStateController::OnActiveButtonChanged, &PopupMissionsController::FocusChanged);
}

void PopupMissionsController::PrepareToShow() {
    DefaultPopupController::PrepareToShow();
    // Comes first, because the time, the rewards and the day's index are all read from the manager
    // after it.
    Missions().UpdateState();
    UpdateTimeLeft();
    UpdateRewardsState(false);
    // Opens on the current day. UpdateTabs and UpdateContent both read this, so it is set before
    // them.
    _activeTab = Missions().dayIndex();
    UpdateTabs();
    UpdateContent();
}

bool PopupMissionsController::Locked(int day) const {
    // Today and the days before it are open: at index 2, days 0 to 2 can be opened and day 3
    // cannot.
    return day > Missions().dayIndex();
}

void PopupMissionsController::UpdateTabs() {
    const MissionsProgressData& week = Missions().week();
    for (int day = 0; day < Days::DaysCount; ++day) {
        ButtonExt& tab = *_view.tabs[static_cast<std::size_t>(day)];
        const bool active = day == _activeTab;
        const bool locked = Locked(day);
        // The open tab takes no press, and so makes no sound; its look is the lit one.
        tab.setState(active ? ButtonExtState::Disabled : ButtonExtState::Normal);
        const auto index = static_cast<std::size_t>(day);
        // The week may hold fewer days than there are tabs. A day without data shows no badge, and
        // neither does a locked one.
        tab.setBadgeValue(locked || index >= week.days.size() ? 0 : week.days[index].missionsToClaim());
        _view.locks[index]->node().SetActive(locked);
        tab.label()->node().SetActive(active);
        const Vec2 size = active ? ActiveTabSize : TabSize;
        Placement::Expand(tab.node(), Axis::Horizontal, size.x);
        Placement::Fix(tab.node(), Axis::Vertical, size.y);
    }
}

void PopupMissionsController::UpdateContent() {
    const auto day = static_cast<std::size_t>(_activeTab);
    std::vector<Ref<MissionCell>>& rows = _missions[day];
    const MissionsProgressData& week = Missions().week();
    // A day's rows are built when it is first opened and kept, so coming back to a tab only shows
    // them again, in the order they had.
    if (rows.empty() && day < week.days.size()) {
        const auto& missions = week.days[day].missions;
        // Three passes put the missions ready to be claimed on top and the claimed ones last, and
        // each pass keeps the order of the slots. If slots 0, 1 and 2 are in progress, claimed and
        // completed, the rows are 2, 0, 1.
        for (const MissionState pass :
             {MissionState::Completed, MissionState::InProgress, MissionState::Claimed}) {
            for (std::size_t slot = 0; slot < missions.size(); ++slot) {
                if (missions[slot].state() != pass)
                    continue;
                MissionCell& row = MissionCellTemplate(_view.list->content());
                // The row gets the slot in the data and not its place in the list, because it
                // finds its mission by it.
                row.Initialize(_activeTab, static_cast<int>(slot));
                rows.emplace_back(row);
            }
        }
        // No row follows the last one, so its rule is hidden.
        if (!rows.empty())
            rows.back()->delimiter().SetActive(false);
    }
    for (std::size_t other = 0; other < _missions.size(); ++other) {
        for (const Ref<MissionCell>& row : _missions[other]) {
            row->node().SetActive(other == day);
            // Passes over each day's last row, whose rule would otherwise come back when the day
            // is shown.
            if (&*row != &*_missions[other].back())
                row->delimiter().SetActive(other == day);
        }
    }
}

void PopupMissionsController::BtnTabPressed(int day) {
    // A locked tab keeps the Normal state and can be pressed, so it is turned away here.
    if (Locked(day) || day == _activeTab)
        return;
    _activeTab = day;
    // The days share one list. A scroll still running would carry the new rows along, so it is
    // stopped before the list goes back to its start.
    _view.list->StopMovement();
    _view.list->content().setAnchoredPosition({});
    UpdateTabs();
    UpdateContent();
    // The pressed tab is disabled by now, so the focus has to be looked up again.
    GameStateController::Instance().UpdateActiveButton();
}

void PopupMissionsController::BtnRewardPressed(int index) {
    // The look changes only when the manager answers that the claim went through.
    if (Missions().ClaimReward(index))
        _view.rewards[static_cast<std::size_t>(index)]->UpdateState(MissionRewardState::Claimed);
}

void PopupMissionsController::BtnRewardChestPressed() {
    if (Missions().ClaimChestReward())
        _view.chest->UpdateState(MissionRewardState::Claimed);
}

void PopupMissionsController::UpdateRewardsState(bool animated) {
    const MissionsManager& missions = Missions();
    const MissionsSettings& settings = MissionsSettings::Instance();
    const int claimed = missions.claimedMissionsCount();
    // At least 1, as the fill is divided by it.
    const int target = std::max(settings.rewardChestTarget, 1);
    ProgressBar& bar = *_view.bar;
    bar.SetParams({claimed, target});
    // With 10 of 20 claimed the fill is 10 * 0.83 / 20 = 0.415; at the full target it is 0.83.
    const float fill = static_cast<float>(claimed) * TrackShare / static_cast<float>(target);
    if (animated) {
        Animate(bar.fill()).To(&Image::fillAmount, &Image::setFillAmount, fill, FillSeconds);
        for (const Ref<TextLocalizable>& label : {Ref(bar.back()), Ref(bar.front())}) {
            // A second claim can come while the label still swells, and two tweens must not set
            // one scale.
            KillTweensOf(label->node());
            Sequence()
                .Append(Animate(label->node()).Scale(LabelSwell, 0.1f))
                .Append(Animate(label->node()).Scale(1, 0.2f));
        }
    } else {
        bar.setFillAmount(fill);
    }

    const MissionsProgressData& week = missions.week();
    for (std::size_t i = 0; i < _view.rewards.size(); ++i) {
        MissionReward& step = *_view.rewards[i];
        // The settings may hold fewer rewards than the track has places; a spare place is hidden
        // together with its value.
        const bool present = i < settings.rewardsData.size();
        step.node().SetActive(present);
        _view.rewardValues[i]->node().SetActive(present);
        if (!present)
            continue;
        const MissionRewardData& data = settings.rewardsData[i];
        // The index and the colour come before UpdateState, which uses both for the icon and its
        // pulse.
        step.setIndex(static_cast<int>(i));
        step.button().icon()->setSprite(data.sprite);
        step.setColor(data.type == MissionRewardType::BoosterRare ? GameSettings::rareColor()
                                                                  : GameSettings::yellowColor());
        // A reward beyond the end of the saved flags counts as not taken.
        const bool taken = i < week.rewardsClaimed.size() && week.rewardsClaimed[i];
        // Taken is tested first, since the count can still meet the target after the reward is
        // claimed.
        step.UpdateState(taken ? MissionRewardState::Claimed
                         : claimed >= MissionsSettings::MissionRewardTarget(static_cast<int>(i))
                             ? MissionRewardState::Activated
                             : MissionRewardState::Disabled);
        // Coins show the bare amount, and the other kinds a count: 3 becomes X3.
        _view.rewardValues[i]->setText(data.type == MissionRewardType::Coins
                                           ? std::to_string(data.value)
                                           : fmt::format("X{}", data.value));
    }
    _view.chest->setIndex(MissionReward::Chest);
    _view.chest->setColor(GameSettings::epicColor());
    _view.chest->UpdateState(week.chestOpened    ? MissionRewardState::Claimed
                             : claimed >= target ? MissionRewardState::Activated
                                                 : MissionRewardState::Disabled);
}

void PopupMissionsController::EveryStep() {
    if (_closeAction != CloseAction::Undefined)
        return;
    // The popup closes by itself when the time runs out. The action is set first, so the next step
    // does not close it again.
    if (Missions().timeLeft() <= 0) {
        _closeAction = CloseAction::Close;
        return Close();
    }
    UpdateTimeLeft();
}

void PopupMissionsController::UpdateTimeLeft() {
    const int seconds = Missions().timeLeft();
    // The text is set only when the number of seconds changes, however often this is called.
    if (seconds == _shownSeconds)
        return;
    _shownSeconds = seconds;
    ShowDuration(*_view.timeRemaining, seconds);
}

void PopupMissionsController::FocusChanged(ButtonExt& button) {
    for (const Ref<MissionCell>& row : _missions[static_cast<std::size_t>(_activeTab)]) {
        // Compared by address: a focus on anything but a claim button of the day shown leaves the
        // list where it is.
        if (&row->claim() == &button)
            return _view.list->ScrollTo(row->node(), FocusScrollSeconds);
    }
}

} // namespace quillrun
