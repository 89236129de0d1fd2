/*
 * Runs the rewards tab: a ladder of steps with the coin forge above it. The view keeps two
 * indexes, the step the ladder shows as reached and the step the model has reached; while the
 * first is behind, AnimateNextActiveCell raises it one step at a time, and the forge stays closed.
 * Initialize must come before a refresh has any effect. A press goes to the model first, which
 * grants the reward, and then the cells are redrawn from the model and the season's focus is
 * refreshed.
 */
#include "app/UI/Events/EventSeason/ScreenEventSeasonController.h"

#include "app/Events/EventSeason/EventSeason.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/RewardIcon.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"

#include <fmt/format.h>

#include <algorithm>

namespace quillrun {
namespace {

// The step reached stands at 24, the others at 16, and a newly revealed box overshoots to 26
// before it settles.
constexpr float BoxReached = 24;
constexpr float BoxPassed = 16;
constexpr float BoxSwollen = 26;

} // namespace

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
    // Only the missing steps are made, from the count of cells already there, so calling this on
    // each refresh is harmless: 8 cells and 10 steps add indexes 8 and 9.
    for (int index = static_cast<int>(_cells.size()); index < steps; ++index) {
        Cell cell = EventSeasonRewardCellTemplate(*_view.ladder, index);
        // The ladder climbs: each step stands above the one before, under the forge.
        cell.node->SetAsFirstSibling();
        for (int column = 0; column < EventSeasonRewardsPair::Columns; ++column)
            cell.buttons[static_cast<std::size_t>(column)]->OnClick(
                *this, [this, index, column] { BtnRewardPressed(index, column); });
        _cells.push_back(cell);
    }
    // Each new cell goes to the front, ahead of the forge, so the forge has to be moved back to
    // the front once the loop is done.
    _view.forge->SetAsFirstSibling();
}

// The order matters: the model's list is updated before cells are added for it, and the cells must
// exist before they are shown and scrolled to.
void EventSeasonNodeRewards::UpdateContentAndAlignToCurrentCell(bool align) {
    if (!_initialized)
        return;
    EventSeason::UpdateRewardsList();
    AddMissingCells();
    // The steps reached since the track was last shown wait for the reveal; there is none at the end.
    _lastUnlockedCell = EventSeason::previousRewardIndex();
    _currentUnlockedCell = EventSeason::activeRewardIndex();
    // Both indexes are stored before this call, so the gap still to be revealed is kept whatever
    // the call changes in the model.
    EventSeason::RedeemCrownsValue();
    const bool over = EventSeason::timeIsOver();
    // After the end there is no reveal: the shown step jumps straight to the step reached, under
    // the overlay.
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
    const int coins = EventSeason::coinForgeReward();
    // The second condition keeps the forge shut during a reveal: with step 7 shown and step 9
    // reached, it opens only after the ladder has caught up.
    const bool available = EventSeason::coinForgeAvailable() && _lastUnlockedCell == _currentUnlockedCell;
    _view.forgeCrowns->node().SetActive(available);
    _view.forgeCoins->node().SetActive(available);
    _view.forgeCrowns->setText(std::to_string(crowns));
    _view.forgeCoins->setText(std::to_string(coins));
    _view.forgeRate->setText(fmt::format("X|{}", EventSeason::Settings::Instance().crownsToCoinsRate));
    _view.forgeButton->setAvailable(available && coins > 0 && EventSeason::inProgress());
    _view.forgeButton->setBlinkAnimationEnabled(true);
    // The check for an empty ladder is needed because -1, no step reached, would otherwise count
    // as the last of zero cells.
    _view.forgeLine->setFillAmount(_lastUnlockedCell >= std::ssize(_cells) - 1 && !_cells.empty() ? 1 : 0);
}

/// Each step as the ladder shows it reached: `_lastUnlockedCell` and those below.
void EventSeasonNodeRewards::ShowCells() {
    const int last = _lastUnlockedCell;
    const std::vector<EventSeasonRewardsPair>& track = EventSeason::rewardsList();
    // Cells and track can differ in length, since cells are never removed, so the loop stops at
    // the shorter of the two.
    for (std::size_t i = 0; i < _cells.size() && i < track.size(); ++i) {
        const Cell& cell = _cells[i];
        const int step = static_cast<int>(i);
        // An index of -1 leaves every step unreached, and the start box below then takes the
        // larger size.
        const bool reached = step <= last;
        cell.box->setColor(reached ? Palette::Yellow : Look::Dim);
        cell.line->setFillAmount(reached ? 1 : 0);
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
            // A reward can be pressed only on a step the ladder already shows as reached, so one
            // waiting for its reveal stays locked even if the model has passed it.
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
    // The reference is bound to the node itself, so the lambda that captures it stays valid after
    // this method returns, for as long as the node lives.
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
    // The box to shrink is picked before the index is raised. With -1 there is no earlier cell, so
    // the start box takes that part.
    Image& before = _lastUnlockedCell < 0
                        ? *_view.startBox
                        : *_cells[static_cast<std::size_t>(std::min(_lastUnlockedCell, count - 1))].box;
    ++_lastUnlockedCell;
    // The index is held within the cells, so a model index past the end of the ladder reveals the
    // last step instead of reading beyond it.
    const int step = std::min(_lastUnlockedCell, count - 1);
    const Cell& cell = _cells[static_cast<std::size_t>(step)];
    Image& box = *cell.box;
    Image& line = *cell.line;
    _view.list->StopMovement();
    _view.list->ScrollTo(*cell.node, 0.5f);
    KillOwnTweens(KillMode::Complete);
    // One step takes 0.5 seconds: 0.3 to shrink the old box while the line fills, then 0.1 to
    // swell and 0.1 to settle.
    Sequence()
        .Append(ResizeBox(before, BoxReached, BoxPassed, 0.3f))
        .Join(Animate(line).To(&Image::fillAmount, &Image::setFillAmount, 1, 0.3f))
        .AppendCallback([this, &box] {
            ShowCells();
            // ShowCells has just given this box the size of the step reached, 24. It is set back
            // to 16 so that the swell begins from the small size without a jump.
            Placement::Fix(box.node(), Axis::Horizontal, BoxPassed);
            Placement::Fix(box.node(), Axis::Vertical, BoxPassed);
        })
        .Append(ResizeBox(box, BoxPassed, BoxSwollen, 0.1f))
        .Append(ResizeBox(box, BoxSwollen, BoxReached, 0.1f))
        .AppendCallback([this, step, count] {
            // With shown step 2 and reached step 4, step 3 ends here and calls in again for step
            // 4. The forge and the focus are left until no step remains.
            if (_lastUnlockedCell < _currentUnlockedCell)
                return AnimateNextActiveCell();
            if (step < count - 1) {
                // The two indexes are equal now, so the forge may open if the model allows it.
                UpdateForge();
                return RefreshSeasonFocus();
            }
            // Past the last step the line goes on up to the forge.
            _view.list->ScrollTo(*_view.forge, 0.5f);
            Sequence()
                .AppendInterval(0.2f)
                .Append(Animate(*_view.forgeLine).To(&Image::fillAmount, &Image::setFillAmount, 1, 0.3f))
                .AppendCallback([this] {
                    UpdateContent();
                    RefreshSeasonFocus();
                });
        });
}

/// The sound, the sparks and the check of a reward that is claimed.
void EventSeasonNodeRewards::AnimateCellButton(int cellIndex, int btnIndex) {
    // Callers may pass any index; one outside the ladder or the columns plays nothing.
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
    // The button is shut at once, without waiting for the next refresh, so it takes no second
    // press while the effect plays.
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
    // Without crowns to pay, the track's end scrolls to the last step and not to the forge.
    if (last >= std::ssize(_cells) - 1 && EventSeason::crowns() > 0)
        return *_view.forge;
    return last < 0 || _cells.empty() ? *_view.start : *_cells[static_cast<std::size_t>(last)].node;
}

// An index outside the ladder only halts the movement under way and leaves the list where it is.
void EventSeasonNodeRewards::ScrollToCellAnimated(int cellIndex) {
    _view.list->StopMovement();
    if (cellIndex >= 0 && cellIndex < std::ssize(_cells))
        _view.list->ScrollTo(*_cells[static_cast<std::size_t>(cellIndex)].node, 0.2f);
}

/// The model grants; the tab shows what was given.
Ref<Node> EventSeasonNodeRewards::ClaimReward(int rewardIndex, int btnIndex) {
    // Nothing is shown unless the model grants the reward; an empty result gives a null node.
    const std::optional<EventSeasonReward> reward = EventSeason::GrantReward(rewardIndex, btnIndex);
    if (!reward)
        return {};
    GameStateController& shell = GameStateController::Instance();
    // The grant is already made at this point, so a type with no case here opens no popup but is
    // not refused.
    switch (reward->type) {
    case RewardType::Coins:
    case RewardType::Shield:
    case RewardType::Mask:
        return shell.ShowRewardPopup("ev_season_progress", reward->type, reward->value, true);
    case RewardType::Chest: return shell.OpenChest("ev_season_progress", "ev_season_screen", reward->value);
    case RewardType::BoosterDefault:
    case RewardType::BoosterRare:
    case RewardType::BoosterEpic:
    case RewardType::BoosterLegendary: return shell.OpenBoosterPack("ev_season_progress");
    default: return {};
    }
}

Ref<Node> EventSeasonNodeRewards::ClaimCoinForgeReward() {
    // Tested ahead of the sound and the haptics, so an empty forge does nothing at all.
    if (EventSeason::coinForgeReward() <= 0)
        return {};
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/forge"));
    HapticController::Instance().Play(HapticPattern::Success);
    // The amount is kept from the grant because the popup opens after the refresh, when the
    // model's own figure may have changed.
    const int coins = EventSeason::GrantCoinForgeReward();
    UpdateContent();
    return GameStateController::Instance().ShowRewardPopup("ev_season_coin_forge", RewardType::Coins, coins,
                                                           true);
}

// The model decides what can be claimed, not the look of the button: a claimed reward or a step
// beyond the active one is dropped. The grant precedes the redraw, so the cells are drawn with the
// reward already taken.
void EventSeasonNodeRewards::BtnRewardPressed(int cellIndex, int btnIndex) {
    if (EventSeason::RewardClaimed(cellIndex, btnIndex) || cellIndex > EventSeason::activeRewardIndex())
        return;
    ClaimReward(cellIndex, btnIndex);
    EventSeason::UpdateStatus();
    AnimateCellButton(cellIndex, btnIndex);
    UpdateContent();
    RefreshSeasonFocus();
}

void EventSeasonNodeRewards::BtnCoinForgePressed() {
    ClaimCoinForgeReward();
    RefreshSeasonFocus();
}

// Counts the unclaimed rewards on the steps reached, plus one if the forge has crowns to pay. Two
// unclaimed rewards and a ready forge give 3. An index past the track is cut to its last step, and
// with -1 the loop does not run.
int EventSeasonNodeRewards::BadgeValue() {
    int count = 0;
    const int last =
        std::min(EventSeason::activeRewardIndex(), static_cast<int>(EventSeason::rewardsList().size()) - 1);
    for (int step = 0; step <= last; ++step)
        for (int column = 0; column < EventSeasonRewardsPair::Columns; ++column)
            count += EventSeason::RewardClaimed(step, column) ? 0 : 1;
    return count + (EventSeason::coinForgeAvailable() && EventSeason::crowns() > 0 ? 1 : 0);
}

} // namespace quillrun
