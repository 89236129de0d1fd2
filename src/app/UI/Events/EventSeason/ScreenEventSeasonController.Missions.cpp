/*
 * Runs the missions tab: three blocks of rows, one per mission type, drawn from the season's
 * model. The model owns the missions, and a row knows only its type and index, so each refresh and
 * each press looks the mission up again. A notice from the model leads to UpdateContent, which
 * adds rows, redraws them and updates the timers. A claim takes another path: the model pays
 * first, then the row plays its own animation, and refreshes leave that row alone until it ends.
 */
#include "app/UI/Events/EventSeason/ScreenEventSeasonController.h"

#include "app/Events/EventSeason/EventSeason.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/ProgressBar.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Settings/GameSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quillrun {
namespace {

// The position here picks the block in most loops, while BtnLeftPressed picks it by the enum's own
// value. The two orders must stay equal, or a press would reach a row in the wrong block.
constexpr std::array<EventSeasonMissionType, 3> MissionTypes = {
    EventSeasonMissionType::Daily, EventSeasonMissionType::Weekly, EventSeasonMissionType::Season};

} // namespace

void EventSeasonMissionCell::UpdateWithMissionData(EventSeasonMissionType type, int index) {
    const std::vector<EventSeason::Mission> missions = EventSeason::MissionsWithType(type);
    // Rows are never removed, so a list that has become shorter leaves spare ones, which are
    // hidden here.
    if (index >= std::ssize(missions))
        return node().SetActive(false);
    const EventSeason::Mission& mission = missions[static_cast<std::size_t>(index)];
    // A refresh that arrives during the claim animation would snap the row to its final look, so
    // it is skipped. If the mission at this index is no longer claimed, because the list was drawn
    // anew, the refresh goes ahead and ends the animation.
    if (_claiming && mission.claimed)
        return;
    _claiming = false;
    KillOwnTweens();
    node().SetActive(true);
    _view.icon->setSprite(mission.sprite);
    _view.description->setLocalizableKey(mission.descriptionKey());
    // A target below 1 is raised to 1, so the bar is given a range that is not empty and the clamp
    // below has valid bounds.
    const int target = std::max(mission.target, 1);
    // A claimed mission shows its target reached, whatever it counted since.
    const int value = mission.claimed ? target : std::clamp(mission.value, 0, target);
    _view.bar->Show(value, target);
    // A mission done and not yet paid blinks its bar until it is claimed.
    const bool waiting = mission.canBeClaimed();
    _view.bar->setColor(waiting ? Color::White() : Palette::Yellow);
    _view.bar->fill().setMaterial(waiting ? GameSettings::blinkAnimationMaterial() : Material());
    _view.crowns->setText(fmt::format("X{}", EventSeason::Settings::Instance().MissionReward(type)));
    _view.crowns->node().setScale(1);
    _view.complete->node().SetActive(mission.claimed);
    _view.crown->node().SetActive(!mission.claimed);
    _view.complete->node().setScale(1);
    _view.crown->node().setScale(1);
    const bool open = mission.canBeClaimed();
    // The button's parent is the part of the row that opens, and its active flag is also what
    // opened() reads.
    _view.claim->node().parent()->SetActive(open);
    _view.claim->setState(open ? ButtonExtState::Normal : ButtonExtState::Disabled);
    _view.claim->setBlinkAnimationEnabled(open);
    Placement::Fix(node(), Axis::Vertical, open ? OpenHeight : ClosedHeight);
}

// Expects the model to have marked the mission claimed already, since UpdateWithMissionData holds
// back only for claimed ones. The amount shown is the one really paid, which the caller passes in.
void EventSeasonMissionCell::AnimatedRewardClaimAndDisable(int rewardValue) {
    KillOwnTweens();
    _claiming = true;
    _view.claim->setBlinkAnimationEnabled(false);
    _view.claim->setState(ButtonExtState::Disabled);
    _view.crowns->setText(fmt::format("X{}", rewardValue));
    _view.bar->setColor(Palette::Yellow);
    _view.bar->fill().setMaterial(Material());
    _view.bar->setFillAmount(1);
    _view.complete->node().setScale(0);
    constexpr float Beat = 0.1f;
    // Six beats of 0.1 seconds each: the amount swells, the crown swells and vanishes, the check
    // mark takes its place and settles, and the amount shrinks back. _claiming drops at the end,
    // after which refreshes draw the row again.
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

// Stays true while a claimed row is still folding, because the open part is switched off only once
// the fold completes.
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
        // Counting starts at the rows already present, so repeated calls add nothing twice: with 3
        // rows and 5 missions, only indexes 3 and 4 are made.
        for (int index = static_cast<int>(rows.cells.size()); index < count; ++index) {
            EventSeasonMissionCell& cell = EventSeasonMissionCellTemplate(*rows.rows);
            // The handler keeps the type and index and not the mission, so after a new draw the
            // same row claims whatever mission now stands in its place.
            cell.claim().OnClick(*this, [this, type, index] { BtnLeftPressed(type, index); });
            rows.cells.emplace_back(cell);
        }
    }
}

void EventSeasonNodeMissions::UpdateContent() {
    // Before Initialize has run no rows are created here; the round number, the button and the
    // timers are still brought up to date.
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

// Scrolls to the first visible row that is open for a claim, going through the blocks in order.
// The refresh must come first, as it decides which rows are open. With none open the list returns
// to its start.
void EventSeasonNodeMissions::UpdateContentAndAlign() {
    UpdateContent();
    for (const Block& block : _view.blocks)
        for (const Ref<EventSeasonMissionCell>& cell : block.cells)
            if (cell->node().activeSelf() && cell->opened())
                return _view.list->ScrollTo(cell->node());
    _view.list->content().setAnchoredPosition({});
}

/// A list whose refresh has come is drawn again by the event, and the rows follow its notice.
void EventSeasonNodeMissions::UpdateTimers() {
    const bool due = std::ranges::any_of(MissionTypes, [](EventSeasonMissionType type) {
        return EventSeason::TimeToRefreshMissions(type) <= 0;
    });
    // Once the season is no longer in progress, a timer resting at zero does not ask for an update
    // again.
    if (due && EventSeason::inProgress())
        EventSeason::UpdateStatus();
    // The times are read afresh and not kept from the check above, so the timers show what
    // UpdateStatus left.
    for (std::size_t block = 0; block < MissionTypes.size(); ++block)
        _view.blocks[block].timer->Show(EventSeason::TimeToRefreshMissions(MissionTypes[block]));
}

/// A mission that is unfinished or already claimed only stays closed.
void EventSeasonNodeMissions::BtnLeftPressed(EventSeasonMissionType type, int index) {
    const std::vector<EventSeason::Mission> missions = EventSeason::MissionsWithType(type);
    const Block& block = _view.blocks[static_cast<std::size_t>(type)];
    // The row on screen may be older than the model, so the index is checked against both lists
    // before use. A press that no longer fits redraws the tab and grants nothing.
    if (index >= std::ssize(missions) || index >= std::ssize(block.cells) ||
        !missions[static_cast<std::size_t>(index)].canBeClaimed()) {
        UpdateContent();
        return RefreshSeasonFocus();
    }
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/claim"));
    HapticController::Instance().Play(HapticPattern::Medium);
    // Claiming comes before the animation because it returns the amount to show and marks the
    // mission claimed.
    const int paid = EventSeason::ClaimMissionReward(type, index, false);
    block.cells[static_cast<std::size_t>(index)]->AnimatedRewardClaimAndDisable(paid);
    // This path does not call UpdateContent itself, so the button for a new round is switched
    // here, in case this was the last daily mission.
    _view.newRound->node().SetActive(EventSeason::allDailyMissionsClaimed());
    RefreshSeasonFocus();
}

void EventSeasonNodeMissions::BtnStartNewRoundPressed() {
    if (!EventSeason::allDailyMissionsClaimed())
        return;
    EventSeason::StartNewDailyRound();
    UpdateContent();
    RefreshSeasonFocus();
}

} // namespace quillrun
