#include "app/UI/Events/EventSeason/ScreenEventSeasonController.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/BoosterPackType.h"
#include "app/Data/DataManager.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Kit/RewardIcon.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Core/Console.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"

#include <fmt/format.h>

#include <algorithm>

namespace quillrun {
namespace {

constexpr std::array<EventSeasonMissionType, 3> MissionTypes = {
    EventSeasonMissionType::Daily, EventSeasonMissionType::Weekly, EventSeasonMissionType::Season};
constexpr float BoxReached = 24;
constexpr float BoxPassed = 16;
constexpr float BoxSwollen = 26;
constexpr float FooterSlideSeconds = 0.2f;

GameStateController* Shell() {
    return GameStateController::InstanceOrNull();
}

void RefreshFocus() {
    if (GameStateController* shell = Shell())
        shell->UpdateActiveButton(false);
}

} // namespace

// The crowns bar.

int EventSeasonCrownsBar::NextStepNumber() {
    return std::clamp(EventSeason::activeRewardIndex() + 2, 0,
                      EventSeason::Settings::Instance().rewardsCount());
}

void EventSeasonCrownsBar::UpdateContent() {
    KillOwnTweens();
    // A step's flash that was cut short leaves no colour behind.
    _view.box->setColor(Palette::Yellow);
    _view.box->node().setScale(1);
    _prizeIndex = EventSeason::activeRewardIndex();
    const int target = EventSeason::crownsTarget();
    _view.bar->Show(std::clamp(EventSeason::crownsCollected(), 0, target), target);
    _view.nextStep->setText(std::to_string(NextStepNumber()));
}

void EventSeasonCrownsBar::AnimateProgressValue() {
    KillOwnTweens();
    const float shown = _view.bar->fillAmount();
    const auto fill = [this](float amount) { _view.bar->setFillAmount(amount); };
    if (_prizeIndex < EventSeason::activeRewardIndex()) {
        ++_prizeIndex;
        const auto& steps = EventSeason::Settings::Instance().rewardsPairs;
        const int passed = steps[static_cast<std::size_t>(std::min<int>(_prizeIndex, std::ssize(steps) - 1))]
                               .crownsToUnlockStep;
        _view.bar->SetParams({std::to_string(passed), std::to_string(passed)});
        Animate(_view.bar->node()).Value(shown, 1, (1 - shown) * 0.6f, fill).Linear().OnComplete([this] {
            SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/bar_full"));
            HapticController::Instance().Play(HapticPattern::Heavy);
            _view.nextStep->setText(std::to_string(
                std::clamp(_prizeIndex + 2, 0, EventSeason::Settings::Instance().rewardsCount())));
            _view.box->setColor(Palette::Green);
            Animate(*_view.box).Tint(Palette::Yellow, 0.3f);
            _view.box->node().setScale(1.2f);
            Animate(_view.box->node()).Scale(1, 0.3f);
            _view.bar->setFillAmount(0);
            AnimateProgressValue();
        });
        return;
    }
    const int target = EventSeason::crownsTarget();
    const int collected = std::clamp(EventSeason::crownsCollected(), 0, target);
    _view.bar->SetParams({std::to_string(collected), std::to_string(target)});
    const float to = target > 0 ? static_cast<float>(collected) / static_cast<float>(target) : 0;
    Animate(_view.bar->node()).Value(shown, to, std::abs(to - shown) * 0.6f, fill).Linear();
}

// A mission's row.

void EventSeasonMissionCell::UpdateWithMissionData(EventSeasonMissionType type, int index) {
    const std::vector<EventSeason::Mission> missions = EventSeason::MissionsWithType(type);
    if (index >= std::ssize(missions))
        return node().SetActive(false);
    const EventSeason::Mission& mission = missions[static_cast<std::size_t>(index)];
    if (_claiming && mission.claimed)
        return;
    _claiming = false;
    KillOwnTweens();
    node().SetActive(true);
    _view.icon->setSprite(mission.sprite);
    _view.description->setLocalizableKey(mission.descriptionKey());
    const int target = std::max(mission.target, 1);
    // A claimed mission shows its target reached, whatever it counted since.
    const int value = mission.claimed ? target : std::clamp(mission.value, 0, target);
    _view.bar->Show(value, target);
    _view.bar->setColor(mission.claimed ? Palette::Yellow : Palette::Green);
    _view.crowns->setText(std::to_string(EventSeason::Settings::Instance().MissionReward(type)));
    _view.crowns->node().setScale(1);
    _view.complete->node().SetActive(mission.claimed);
    _view.crown->node().SetActive(!mission.claimed);
    _view.complete->node().setScale(1);
    _view.crown->node().setScale(1);
    const bool open = mission.canBeClaimed();
    _view.claim->node().parent()->SetActive(open);
    _view.claim->setState(open ? ButtonExtState::Normal : ButtonExtState::Disabled);
    _view.claim->setBlinkAnimationEnabled(open);
    Placement::Fix(node(), Axis::Vertical, open ? OpenHeight : ClosedHeight);
}

void EventSeasonMissionCell::AnimatedRewardClaimAndDisable(int rewardValue) {
    KillOwnTweens();
    _claiming = true;
    _view.claim->setBlinkAnimationEnabled(false);
    _view.claim->setState(ButtonExtState::Disabled);
    _view.crowns->setText(std::to_string(rewardValue));
    _view.bar->setColor(Palette::Yellow);
    _view.bar->setFillAmount(1);
    _view.complete->node().setScale(0);
    constexpr float Beat = 0.1f;
    Sequence()
        .Append(Animate(_view.crowns->node()).Scale(1.1f, Beat))
        .Append(Animate(_view.crown->node()).Scale(1.1f, Beat))
        .Append(Animate(_view.crown->node()).Scale(0, Beat))
        .AppendCallback([this] {
            _view.crown->node().SetActive(false);
            _view.complete->node().SetActive(true);
        })
        .Append(Animate(_view.complete->node()).Scale(1.1f, Beat))
        .Append(Animate(_view.complete->node()).Scale(1, Beat))
        .Append(Animate(_view.crowns->node()).Scale(1, Beat))
        .OnComplete([this] { _claiming = false; });
    // The row folds while the crown turns; the button goes with the open part.
    Animate(node())
        .Value(node().size().y, ClosedHeight, Beat,
               [this](float height) { Placement::Fix(node(), Axis::Vertical, std::round(height)); })
        .OnComplete([this] { _view.claim->node().parent()->SetActive(false); });
}

bool EventSeasonMissionCell::opened() const {
    return _view.claim->node().parent()->activeSelf();
}

// The missions tab.

void EventSeasonNodeMissions::WhenEnabled() {
    Listen(EventSeason::OnMissionsUpdated, [this] { UpdateContent(); });
}

void EventSeasonNodeMissions::WhenCreated() {
    _view.newRound->OnClick(*this, &EventSeasonNodeMissions::BtnStartNewRoundPressed);
}

void EventSeasonNodeMissions::Initialize() {
    _initialized = true;
    AddMissingRows();
}

/// The lists keep their lengths within a season; rows are only added, for lists drawn after the screen
/// opened.
void EventSeasonNodeMissions::AddMissingRows() {
    for (std::size_t block = 0; block < MissionTypes.size(); ++block) {
        const EventSeasonMissionType type = MissionTypes[block];
        Block& rows = _view.blocks[block];
        const int count = static_cast<int>(EventSeason::MissionsWithType(type).size());
        for (int index = static_cast<int>(rows.cells.size()); index < count; ++index) {
            EventSeasonMissionCell& cell = EventSeasonMissionCellTemplate(*rows.rows);
            cell.claim().OnClick(*this, [this, type, index] { BtnLeftPressed(type, index); });
            rows.cells.emplace_back(cell);
        }
    }
}

void EventSeasonNodeMissions::UpdateContent() {
    if (_initialized)
        AddMissingRows();
    for (std::size_t block = 0; block < MissionTypes.size(); ++block)
        for (std::size_t index = 0; index < _view.blocks[block].cells.size(); ++index)
            _view.blocks[block].cells[index]->UpdateWithMissionData(MissionTypes[block],
                                                                    static_cast<int>(index));
    _view.round->SetParams(std::to_string(EventSeason::dailyMissionsRound()));
    _view.newRound->node().SetActive(EventSeason::allDailyMissionsClaimed());
    UpdateTimers();
}

void EventSeasonNodeMissions::UpdateContentAndAlign() {
    UpdateContent();
    for (const Block& block : _view.blocks)
        for (const Ref<EventSeasonMissionCell>& cell : block.cells)
            if (cell->node().activeSelf() && cell->opened())
                return _view.list->ScrollTo(cell->node());
    _view.list->content().setAnchoredPosition({});
}

/// A list whose refresh has come is drawn again by the event, and the rows follow.
void EventSeasonNodeMissions::UpdateTimers() {
    for (std::size_t block = 0; block < MissionTypes.size(); ++block) {
        const int time = EventSeason::TimeToRefreshMissions(MissionTypes[block]);
        if (time <= 0 && EventSeason::inProgress()) {
            EventSeason::UpdateStatus();
            return UpdateContent();
        }
        _view.blocks[block].timer->Show(time);
    }
}

/// A mission that is unfinished or already claimed only stays closed.
void EventSeasonNodeMissions::BtnLeftPressed(EventSeasonMissionType type, int index) {
    const std::vector<EventSeason::Mission> missions = EventSeason::MissionsWithType(type);
    const Block& block = _view.blocks[static_cast<std::size_t>(type)];
    if (index >= std::ssize(missions) || index >= std::ssize(block.cells) ||
        !missions[static_cast<std::size_t>(index)].canBeClaimed()) {
        UpdateContent();
        return RefreshFocus();
    }
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/claim"));
    HapticController::Instance().Play(HapticPattern::Medium);
    const int paid = EventSeason::ClaimMissionReward(type, index, false);
    block.cells[static_cast<std::size_t>(index)]->AnimatedRewardClaimAndDisable(paid);
    _view.newRound->node().SetActive(EventSeason::allDailyMissionsClaimed());
    RefreshFocus();
}

void EventSeasonNodeMissions::BtnStartNewRoundPressed() {
    if (!EventSeason::allDailyMissionsClaimed())
        return;
    EventSeason::StartNewDailyRound();
    UpdateContent();
    RefreshFocus();
}

// The rewards tab.

/// A hidden track is refreshed when its tab opens.
void EventSeasonNodeRewards::WhenEnabled() {
    Listen(EventSeason::OnCrownsChanged, [this] { UpdateContentAndAlign(); });
}

void EventSeasonNodeRewards::WhenCreated() {
    _view.forgeButton->OnClick(*this, &EventSeasonNodeRewards::BtnCoinForgePressed);
}

void EventSeasonNodeRewards::Initialize() {
    _initialized = true;
    AddMissingCells();
}

void EventSeasonNodeRewards::AddMissingCells() {
    const int steps = static_cast<int>(EventSeason::rewardsList().size());
    for (int index = static_cast<int>(_cells.size()); index < steps; ++index) {
        Cell cell = EventSeasonRewardCellTemplate(*_view.ladder, index);
        // The ladder climbs: each step stands above the one before, under the forge.
        cell.node->SetAsFirstSibling();
        for (int column = 0; column < EventSeasonRewardsPair::Columns; ++column)
            cell.buttons[static_cast<std::size_t>(column)]->OnClick(
                *this, [this, index, column] { BtnRewardPressed(index, column); });
        _cells.push_back(cell);
    }
    _view.forge->SetAsFirstSibling();
}

void EventSeasonNodeRewards::UpdateContentAndAlignToCurrentCell(bool align) {
    if (!_initialized)
        return;
    EventSeason::UpdateRewardsList();
    AddMissingCells();
    // The steps reached since the track was last shown wait for the reveal; there is none at the end.
    _lastUnlockedCell = EventSeason::previousRewardIndex();
    _currentUnlockedCell = EventSeason::activeRewardIndex();
    EventSeason::RedeemCrownsValue();
    const bool over = EventSeason::timeIsOver();
    _view.overlay->SetActive(over);
    if (over)
        _lastUnlockedCell = _currentUnlockedCell;
    ShowCells();

    UpdateForge();

    _view.list->StopMovement();
    if (align)
        _view.list->ScrollTo(TargetRow());
}

/// The forge is ready once the ladder shows the last step, and there are crowns to pay.
void EventSeasonNodeRewards::UpdateForge() {
    const int crowns = EventSeason::crowns();
    const int coins = EventSeason::Settings::Instance().crownsToCoinsRate * crowns;
    const bool available = EventSeason::coinForgeAvailable() && _lastUnlockedCell == _currentUnlockedCell;
    _view.forgeCrowns->node().SetActive(available);
    _view.forgeCoins->node().SetActive(available);
    _view.forgeCrowns->setText(std::to_string(crowns));
    _view.forgeCoins->setText(std::to_string(coins));
    _view.forgeRate->setText(fmt::format("X|{}", EventSeason::Settings::Instance().crownsToCoinsRate));
    _view.forgeButton->setAvailable(available && coins > 0 && EventSeason::inProgress());
    _view.forgeButton->setBlinkAnimationEnabled(true);
}

/// Each step as the ladder shows it reached: `_lastUnlockedCell` and those below.
void EventSeasonNodeRewards::ShowCells() {
    const int last = _lastUnlockedCell;
    const std::vector<EventSeasonRewardsPair>& track = EventSeason::rewardsList();
    for (std::size_t i = 0; i < _cells.size() && i < track.size(); ++i) {
        const Cell& cell = _cells[i];
        const int step = static_cast<int>(i);
        const bool reached = step <= last;
        cell.box->setColor(reached ? Palette::Yellow : Look::Dim);
        const float box = step == last ? BoxReached : BoxPassed;
        Placement::Fix(cell.box->node(), Axis::Horizontal, box);
        Placement::Fix(cell.box->node(), Axis::Vertical, box);
        for (std::size_t column = 0; column < track[i].rewards.size() && column < 2; ++column) {
            const EventSeasonReward& reward = track[i].rewards[column];
            if (reward.type == RewardType::Mask)
                cell.rewards[column]->ShowMask(reward.value);
            else
                cell.rewards[column]->Show(reward.type, reward.value > 1 ? reward.value : 0);
            const bool claimed = reward.isClaimed();
            cell.buttons[column]->setAvailable(reached && !claimed && EventSeason::inProgress());
            cell.buttons[column]->setBlinkAnimationEnabled(reached);
            cell.checks[column]->node().SetActive(reached && claimed);
            cell.locks[column]->node().SetActive(!reached);
            cell.rewards[column]->icon().setAlpha(reached && claimed ? 0.5f : 1);
        }
    }
    Placement::Fix(_view.startBox->node(), Axis::Horizontal, last < 0 ? BoxReached : BoxPassed);
    Placement::Fix(_view.startBox->node(), Axis::Vertical, last < 0 ? BoxReached : BoxPassed);
}

/// A step's box grows or shrinks around its middle.
Tween EventSeasonNodeRewards::ResizeBox(Image& box, float from, float to, float seconds) const {
    Node& node = box.node();
    return Animate(node).Value(from, to, seconds, [&node](float size) {
        Placement::Fix(node, Axis::Horizontal, size);
        Placement::Fix(node, Axis::Vertical, size);
    });
}

/// Reveals one step reached since the track was last shown, and then the next, each scrolled to in turn: the
/// box of the step before shrinks, the new one lights up, its rewards unlock, and its box swells to the size
/// of the step reached.
void EventSeasonNodeRewards::AnimateNextActiveCell() {
    if (_lastUnlockedCell >= _currentUnlockedCell || _cells.empty())
        return;
    const int count = static_cast<int>(_cells.size());
    Image& before = _lastUnlockedCell < 0
                        ? *_view.startBox
                        : *_cells[static_cast<std::size_t>(std::min(_lastUnlockedCell, count - 1))].box;
    ++_lastUnlockedCell;
    const int step = std::min(_lastUnlockedCell, count - 1);
    Image& box = *_cells[static_cast<std::size_t>(step)].box;
    _view.list->StopMovement();
    _view.list->ScrollTo(*_cells[static_cast<std::size_t>(step)].node, 0.5f);
    KillOwnTweens(KillMode::Complete);
    Sequence()
        .Append(ResizeBox(before, BoxReached, BoxPassed, 0.3f))
        .Join(Animate(box).Tint(Palette::Yellow, 0.3f))
        .AppendCallback([this, &box] {
            ShowCells();
            Placement::Fix(box.node(), Axis::Horizontal, BoxPassed);
            Placement::Fix(box.node(), Axis::Vertical, BoxPassed);
        })
        .Append(ResizeBox(box, BoxPassed, BoxSwollen, 0.1f))
        .Append(ResizeBox(box, BoxSwollen, BoxReached, 0.1f))
        .AppendCallback([this, step, count] {
            if (_lastUnlockedCell < _currentUnlockedCell)
                return AnimateNextActiveCell();
            if (step == count - 1)
                _view.list->ScrollTo(*_view.forge, 0.5f);
            UpdateForge();
            RefreshFocus();
        });
}

/// The sound, the sparks and the check of a reward that is claimed.
void EventSeasonNodeRewards::AnimateCellButton(int cellIndex, int btnIndex) {
    if (cellIndex < 0 || cellIndex >= std::ssize(_cells) || btnIndex < 0 ||
        btnIndex >= EventSeasonRewardsPair::Columns)
        return;
    const Cell& cell = _cells[static_cast<std::size_t>(cellIndex)];
    const auto column = static_cast<std::size_t>(btnIndex);
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/claim"));
    HapticController::Instance().Play(HapticPattern::Medium);
    ButtonExt& button = *cell.buttons[column];
    Instantiate(button.node(), EventSeasonClaimBurstTemplate).setColor(Palette::Yellow);
    button.setBlinkAnimationEnabled(false);
    button.setAvailable(false);
    cell.checks[column]->node().SetActive(true);
    cell.rewards[column]->icon().setAlpha(0.5f);
}

/// At the end, the first step still to claim; otherwise the step reached, or the forge past the track's end.
Node& EventSeasonNodeRewards::TargetRow() const {
    const int last = _lastUnlockedCell;
    if (EventSeason::timeIsOver()) {
        for (std::size_t i = 0; i < _cells.size() && static_cast<int>(i) <= last; ++i)
            if (!EventSeason::RewardClaimed(static_cast<int>(i), true))
                return *_cells[i].node;
        return *_view.forge;
    }
    if (last >= std::ssize(_cells) - 1 && EventSeason::crowns() > 0)
        return *_view.forge;
    return last < 0 || _cells.empty() ? *_view.start : *_cells[static_cast<std::size_t>(last)].node;
}

void EventSeasonNodeRewards::ScrollToCellAnimated(int cellIndex) {
    _view.list->StopMovement();
    if (cellIndex >= 0 && cellIndex < std::ssize(_cells))
        _view.list->ScrollTo(*_cells[static_cast<std::size_t>(cellIndex)].node, 0.2f);
}

Ref<Node> EventSeasonNodeRewards::ClaimReward(int rewardIndex, int btnIndex) {
    const std::vector<EventSeasonRewardsPair>& track = EventSeason::rewardsList();
    if (rewardIndex < 0 || rewardIndex >= std::ssize(track) || btnIndex < 0 ||
        btnIndex >= std::ssize(track[static_cast<std::size_t>(rewardIndex)].rewards))
        return {};
    // Copied: the claim writes into the save that the track lives in.
    const EventSeasonReward reward =
        track[static_cast<std::size_t>(rewardIndex)].rewards[static_cast<std::size_t>(btnIndex)];
    EventSeason::ClaimReward(rewardIndex, btnIndex);
    DataManager& data = DataManager::Instance();
    GameStateController& shell = GameStateController::Instance();
    const auto booster = [&](BoosterPackType type) {
        data.AddBoosterPack(type, reward.value, "event_reward");
        return shell.OpenBoosterPack("ev_season_progress");
    };
    switch (reward.type) {
    case RewardType::Coins:
        data.ChangeCoinsCountBy(reward.value, "reward", "ev_season.progress", false);
        return shell.ShowRewardPopup("ev_season_progress", RewardType::Coins, reward.value, true);
    case RewardType::Shield:
        data.ChangeShieldsCountBy(reward.value, "ev_season_reward", true);
        return shell.ShowRewardPopup("ev_season_progress", RewardType::Shield, reward.value, true);
    case RewardType::Mask:
        data.PurchaseMask(reward.value, "ev_season_reward");
        return shell.ShowRewardPopup("ev_season_progress", RewardType::Mask, reward.value, true);
    case RewardType::Chest:
        data.IncrementChestsCount(reward.value, "ev_season_screen", "ev_season_reward");
        return shell.OpenChest("ev_season_progress", "ev_season_screen", reward.value);
    case RewardType::BoosterDefault: return booster(BoosterPackType::Default);
    case RewardType::BoosterRare: return booster(BoosterPackType::Rare);
    case RewardType::BoosterEpic: return booster(BoosterPackType::Epic);
    case RewardType::BoosterLegendary: return booster(BoosterPackType::Legendary);
    default: return {};
    }
}

Ref<Node> EventSeasonNodeRewards::ClaimCoinForgeReward() {
    const int coins = EventSeason::Settings::Instance().crownsToCoinsRate * EventSeason::crowns();
    if (coins <= 0)
        return {};
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/forge"));
    HapticController::Instance().Play(HapticPattern::Success);
    DataManager::Instance().ChangeCoinsCountBy(coins, "reward", "ev_season.forge", false);
    EventSeason::RedeemCoinForgeReward();
    UpdateContent();
    return GameStateController::Instance().ShowRewardPopup("ev_season_coin_forge", RewardType::Coins, coins,
                                                           true);
}

void EventSeasonNodeRewards::BtnRewardPressed(int cellIndex, int btnIndex) {
    if (EventSeason::RewardClaimed(cellIndex, btnIndex) || cellIndex > EventSeason::activeRewardIndex())
        return;
    ClaimReward(cellIndex, btnIndex);
    EventSeason::UpdateStatus();
    AnimateCellButton(cellIndex, btnIndex);
    UpdateContent();
    RefreshFocus();
}

void EventSeasonNodeRewards::BtnCoinForgePressed() {
    ClaimCoinForgeReward();
    RefreshFocus();
}

int EventSeasonNodeRewards::BadgeValue() {
    int count = 0;
    const int last =
        std::min(EventSeason::activeRewardIndex(), static_cast<int>(EventSeason::rewardsList().size()) - 1);
    for (int step = 0; step <= last; ++step)
        for (int column = 0; column < EventSeasonRewardsPair::Columns; ++column)
            count += EventSeason::RewardClaimed(step, column) ? 0 : 1;
    return count + (EventSeason::coinForgeAvailable() && EventSeason::crowns() > 0 ? 1 : 0);
}

// The screen.

ScreenEventSeasonController::ScreenEventSeasonController(View view)
    : EventScreen(view.frame, GameState::EventSeason, GameState::EventSeason, "event_season"),
      _view(std::move(view)) {}

bool ScreenEventSeasonController::timeIsOver() const {
    return EventSeason::timeIsOver();
}

int ScreenEventSeasonController::timeLeft() const {
    return EventSeason::timeLeft();
}

void ScreenEventSeasonController::WhenCreated() {
    EventScreen::WhenCreated();
    _view.btnMissions->OnClick(*this, &ScreenEventSeasonController::BtnMissionsPressed);
    _view.btnRewards->OnClick(*this, &ScreenEventSeasonController::BtnRewardsPressed);
}

void ScreenEventSeasonController::WhenEnabled() {
    EventScreen::WhenEnabled();
    Listen(EventSeason::OnCrownsChanged, [this] {
        _view.crownsBar->AnimateProgressValue();
        UpdateBadge();
    });
}

void ScreenEventSeasonController::WhenStarted() {
    EventSeason::UpdateStatus();
    _view.missions->Initialize();
    _view.rewards->Initialize();
    EventScreen::WhenStarted();
    if (_contentIndex == 1)
        _view.rewards->AnimateNextActiveCell();
}

std::string_view ScreenEventSeasonController::completeKey() const {
    return EventSeason::hasRewardsToClaim() ? "str.claimAll" : "str.complete";
}

void ScreenEventSeasonController::UpdateContent() {
    const bool over = EventSeason::timeIsOver();
    _view.btnMissions->node().parent()->SetActive(!over);
    _view.crownsBar->node().SetActive(!over);
    // The footer's row leaves the running layout with its button.
    Node& footerRow = *_frame.footer->node().parent();
    const bool footerShown = footerRow.activeSelf();
    footerRow.SetActive(over);
    _view.stepReached->SetParams(std::to_string(EventSeason::activeRewardIndex() + 1));
    if (over) {
        if (!footerShown)
            SlideFooterIn();
        return SetContentIndex(1);
    }
    if (EventSeason::hasMissionsToClaim())
        SetContentIndex(0);
    else
        SetContentIndex(EventSeason::hasRewardsToClaim() ? 1 : 0);
}

void ScreenEventSeasonController::SlideFooterIn() {
    Node& footer = _frame.footer->node();
    const auto* layout = footer.GetInParents<CanvasLayoutController>();
    const float below = layout ? layout->safeArea().bottom : 0;
    _footerSlide.Kill();
    // The row may not be laid out yet; the button's own height is known.
    footer.setAnchoredY(-(Look::ButtonHeight + Look::Margin + below));
    _footerWaits = !_shown;
    if (_shown)
        _footerSlide = Animate(footer).AnchoredY(0, FooterSlideSeconds);
}

void ScreenEventSeasonController::ProcessScreenAfterShow(const std::string& openReason) {
    EventScreen::ProcessScreenAfterShow(openReason);
    _shown = true;
    if (std::exchange(_footerWaits, false))
        _footerSlide = Animate(_frame.footer->node()).AnchoredY(0, FooterSlideSeconds);
}

void ScreenEventSeasonController::ProcessScreenBeforeClose() {
    _footerSlide.Kill();
    EventScreen::ProcessScreenBeforeClose();
}

void ScreenEventSeasonController::UpdateTimers() {
    if (_contentIndex == 0)
        _view.missions->UpdateTimers();
}

void ScreenEventSeasonController::SetContentIndex(int index) {
    _contentIndex = index;
    _view.btnMissions->setState(index == 0 ? ButtonExtState::Disabled : ButtonExtState::Normal);
    _view.btnRewards->setState(index == 1 ? ButtonExtState::Disabled : ButtonExtState::Normal);
    _view.missions->node().SetActive(index == 0);
    _view.rewards->node().SetActive(index == 1);
    _view.crownsBar->UpdateContent();
    if (index == 0)
        _view.missions->UpdateContentAndAlign();
    else
        _view.rewards->UpdateContentAndAlign();
    UpdateBadge();
}

void ScreenEventSeasonController::UpdateBadge() {
    _view.btnRewards->setBadgeValue(EventSeasonNodeRewards::BadgeValue());
    _view.stepReached->SetParams(std::to_string(EventSeason::activeRewardIndex() + 1));
    // Nothing is said of the track before its first step.
    _view.stepReached->node().SetActive(EventSeason::activeRewardIndex() >= 0);
}

void ScreenEventSeasonController::BtnMissionsPressed() {
    if (closing())
        return;
    SetContentIndex(0);
    RefreshFocus();
}

void ScreenEventSeasonController::BtnRewardsPressed() {
    if (closing())
        return;
    SetContentIndex(1);
    _view.rewards->AnimateNextActiveCell();
    RefreshFocus();
}

void ScreenEventSeasonController::Complete() {
    if (EventSeason::crowns() > 0)
        AchievementsManager::Instance().IncrementAchievementProgress(AchievementType::CompleteDruskSeason, 1);
    GameStateController::Instance().setTouchesEnabled(false);
    Run(ClaimAll());
}

/// Step by step, first column first, each popup to its end before the next claim; then the forge, and the
/// season is completed.
Routine ScreenEventSeasonController::ClaimAll() {
    GameStateController& shell = GameStateController::Instance();
    const int last = EventSeason::activeRewardIndex();
    for (int step = 0; step <= last && step < std::ssize(EventSeason::rewardsList()); ++step) {
        if (EventSeason::RewardClaimed(step, true))
            continue;
        _view.rewards->ScrollToCellAnimated(step);
        co_await Seconds(0.2f);
        for (int column = 0; column < EventSeasonRewardsPair::Columns; ++column) {
            if (EventSeason::RewardClaimed(step, column))
                continue;
            _view.rewards->AnimateCellButton(step, column);
            co_await Seconds(0.2f);
            const Ref<Node> popup = EventSeasonNodeRewards::ClaimReward(step, column);
            _view.rewards->UpdateContent();
            co_await WhileExists(popup);
            shell.setTouchesEnabled(false);
        }
    }
    if (EventSeason::coinForgeAvailable()) {
        const Ref<Node> popup = _view.rewards->ClaimCoinForgeReward();
        co_await WhileExists(popup);
        shell.setTouchesEnabled(false);
    }
    EventSeason::Complete();
    co_await NextFrame();
    CloseToMainMenu();
}

} // namespace quillrun
