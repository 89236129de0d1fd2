/*
 * Drives the gems quest's screen on top of EventScreen, with progress, time and attempts read from
 * EventGems. A content update fills the bar, rebuilds the days and jumps to the selected one.
 * After the screen is shown, won days are claimed: gems fly to the bar, the bar fills, and the
 * table glides on, which ends in another look for unclaimed days. Play and Complete hand over to
 * the base class or to the epic chest.
 */
#include "app/UI/Events/EventGems/ScreenEventGemsController.h"

#include "app/Events/EventGems/EventGems.h"
#include "app/UI/Events/EventScreenParts.h"
#include "app/UI/Events/LivesBlock.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/MaxAnalytics/MaxAnalytics.h"

namespace quillrun {
namespace {

using State = CellEventGemsStage::State;

constexpr float FlightSeconds = 1;
constexpr float FlightStagger = 0.1f;
constexpr float ScrollSeconds = 0.2f;
constexpr float BarDelaySeconds = 1;
constexpr float BarFillSeconds = 0.3f;
constexpr float PopScale = 1.2f;
constexpr float PopSeconds = 0.2f;

} // namespace

// The frame is copied to the base class before the view is moved into _view, as bases are
// initialised first.
ScreenEventGemsController::ScreenEventGemsController(View view)
    : EventScreen(view.frame, GameState::EventGems, GameState::Gems, "event_gems"), _view(std::move(view)) {}

bool ScreenEventGemsController::timeIsOver() const {
    return EventGems::timeIsOver();
}

bool ScreenEventGemsController::won() const {
    return EventGems::allStagesCompleted();
}

int ScreenEventGemsController::timeLeft() const {
    return EventGems::timeLeft();
}

bool ScreenEventGemsController::canPlay() const {
    return EventGems::hasAttemptsLeft();
}

void ScreenEventGemsController::UpdateContent() {
    ShowProgress(EventGems::claimedGemsCount());
    CreateTable();
    CenterToSelectedCell(0);
    UpdateFooter();
}

void ScreenEventGemsController::ProcessScreenAfterShow(const std::string& openReason) {
    // Claiming waits until the base class has dealt with the opening, so the table exists and its
    // cells can serve as starting points for the flights.
    EventScreen::ProcessScreenAfterShow(openReason);
    ClaimUnclaimedGems();
}

/// A life that comes back while the screen is open enables Play within the step.
void ScreenEventGemsController::UpdateTimers() {
    if (EventGems::attempts() > 0 && EventGems::attemptRestoreCooldown() <= 0)
        EventGems::UpdateAttempts();
    UpdateFooter();
}

void ScreenEventGemsController::UpdateFooter() {
    const bool hasStageToPlay = EventGems::hasStageToPlay();
    // With no stage to play and the event unfinished, the whole footer goes. Once the event is
    // finished the footer is back, but without the lives.
    _frame.footer->node().SetActive(hasStageToPlay || eventFinished());
    _view.lives->node().SetActive(hasStageToPlay && !eventFinished());
    _view.lives->Show(EventGems::attempts(), EventGems::attemptsMax(), EventGems::attemptRestoreCooldown());
}

void ScreenEventGemsController::ShowPrize(TextLocalizable& prize) {
    prize.SetLocalizableKeyAndParams("str.epicChest", " ");
}

int ScreenEventGemsController::barTarget() {
    // The target is a divisor in ClaimGems, so it is kept at 1 or more.
    return std::max(EventGems::gemsTarget(), 1);
}

void ScreenEventGemsController::ShowProgress(int claimed) {
    _view.progress->Show(claimed, barTarget());
}

/// The last day is drawn at the top. The selection starts at the active stage, or at the first won stage
/// that waits to be claimed.
void ScreenEventGemsController::CreateTable() {
    // The member is emptied before the old cells go, because its size numbers the new cells below.
    for (const Ref<CellEventGemsStage>& cell : std::exchange(_cells, {}))
        if (cell)
            cell->node().DestroyNow();
    const std::vector<LevelDataEventGems> stages = EventGems::GetStagesList();
    const std::optional<LevelDataEventGems> active = EventGems::activeStageData();
    const int day = EventGems::dayIndex();
    // Today's index is the first guess; the active stage replaces it, and an unclaimed win
    // replaces both. With index 1 won but unclaimed and index 2 active, the table opens on 1, and
    // claiming moves the selection on to 2.
    _selectedCellIndex = day;
    std::optional<int> unclaimed;
    for (const LevelDataEventGems& stage : stages) {
        const int index = static_cast<int>(_cells.size());
        const bool isActive = active && active->index == stage.index;
        if (isActive)
            _selectedCellIndex = index;
        if (stage.completed && !stage.claimed && !unclaimed)
            unclaimed = index;
        // The order of the tests matters: a claimed day is also completed, so claimed is asked
        // first. With today at index 3, an unfinished index 4 is Locked, and an unfinished index 2
        // that isn't active is Disabled.
        const State state = stage.claimed     ? State::Claimed
                            : stage.completed ? State::Completed
                            : day < index     ? State::Locked
                            : isActive        ? State::Enabled
                                              : State::Disabled;
        CellEventGemsStage& cell = _view.addCell(_view.table->content());
        cell.UpdateState(index, state, stage.gems);
        // Putting each new cell first turns the drawn order round, while _cells stays in day
        // order, so an index still finds its day.
        cell.node().SetAsFirstSibling();
        _cells.emplace_back(cell);
    }
    if (unclaimed)
        _selectedCellIndex = *unclaimed;
}

/// The day after the last stage is no cell: the selection stays on the last. Once a glide there has ended,
/// any stage still won and unclaimed is claimed.
void ScreenEventGemsController::CenterToSelectedCell(float seconds) {
    if (_cells.empty())
        return;
    // Claiming the last of 7 days leaves the selection at 7, which is brought back to 6 here. The
    // empty list is ruled out above, since clamp needs an upper bound that isn't below the lower
    // one.
    _selectedCellIndex = std::clamp(_selectedCellIndex, 0, static_cast<int>(_cells.size()) - 1);
    _view.table->ScrollTo(_cells[static_cast<std::size_t>(_selectedCellIndex)]->node(), seconds,
                          Ease::InOutQuad);
    // The jump made by UpdateContent passes 0 and so claims nothing; the first claim comes from
    // ProcessScreenAfterShow.
    if (seconds > 0)
        After(seconds, [this] { ClaimUnclaimedGems(); });
}

void ScreenEventGemsController::ClaimUnclaimedGems() {
    // ClaimGems sets a cell to Claimed before it returns, so a later pass doesn't claim it again
    // while its gems are still in the air.
    for (const Ref<CellEventGemsStage>& cell : _cells)
        if (cell && cell->state() == State::Completed)
            ClaimGems(*cell);
}

/// The claim is stored before the flight, so that leaving during it loses nothing.
void ScreenEventGemsController::ClaimGems(CellEventGemsStage& cell) {
    ++_selectedCellIndex;
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/claim"));
    HapticController::Instance().Play(HapticPattern::Success);
    // The count is read on both sides of the claim: the old one numbers the gems as they land, the
    // new one sets where the bar ends.
    const int before = EventGems::claimedGemsCount();
    EventGems::ClaimStageGems(cell.dayIndex());
    const int after = EventGems::claimedGemsCount();
    Node& target = _view.progressGem->node();
    // The gems belong to the flights box and not to the cell, so they outlive a rebuild of the
    // table.
    for (int gem = 0; gem < cell.gemsCount(); ++gem) {
        Node& flying = AddPicture(*_view.flights, "run/pickups/gem-good").node();
        flying.setPosition(cell.gem().node().position());
        Animate(flying)
            .Move(target.position(), FlightSeconds)
            .Eased(Ease::InCirc)
            .Delay(static_cast<float>(gem) * FlightStagger)
            .OnComplete([this, &flying, claimed = before + gem + 1] {
                SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/gem"));
                HapticController::Instance().Play(HapticPattern::Heavy);
                // Each gem counts as it lands; the bar moves once, for all of them.
                _view.progress->SetParams({claimed, barTarget()});
                Node& gemIcon = _view.progressGem->node();
                gemIcon.setLocalScale({PopScale, PopScale});
                Animate(gemIcon).Scale(1, PopSeconds);
                flying.Destroy();
            });
    }
    cell.UpdateState(State::Claimed);
    // The check was made visible by the state change, so it is shrunk to nothing first and then
    // grows in.
    cell.check().node().setLocalScale({0, 0});
    Animate(cell.check().node()).Scale(1, PopSeconds);
    // Both counts are integers, so they are converted before dividing: 30 gems of 120 fill the bar
    // to 0.25, where whole numbers would give 0.
    const float fill = static_cast<float>(after) / static_cast<float>(barTarget());
    After(BarDelaySeconds, [this, fill] {
        Animate(_view.progress->fill())
            .To(&Image::fillAmount, &Image::setFillAmount, fill, BarFillSeconds)
            .OnComplete([this] { CenterToSelectedCell(ScrollSeconds); });
    });
}

void ScreenEventGemsController::Play() {
    EventGems::StartActiveStage(false);
    // Checked after the start, so the log entry is made when this stage took the last attempt.
    if (!EventGems::hasAttemptsLeft())
        MaxAnalytics::LogEvent("energy_depleted");
    PlayEvent();
}

void ScreenEventGemsController::Complete() {
    // The quest is completed and paid before the way out is chosen. A prize other than an epic
    // chest has nothing to open here, so the screen just closes.
    const EventPrize prize = EventGems::CompleteAndPay();
    if (prize.reward.type != RewardType::ChestEpic)
        return CloseToMainMenu();
    GrantAndClose(GameStateController::Instance().OpenEpicChest("ev_gems_complete", "ev_gems_screen",
                                                                MasksSettings::FindMaskData(prize.maskId)));
}

ScreenEventGemsController& ScreenEventGemsTemplate(Node& root) {
    root.setName("ScreenEventGems");
    ScreenEventGemsController::View view;
    const Widget<> page = AddEventPage(root, "str.event.gems.name", view.frame);

    const auto progress = AddRow(page).Named("Progress");
    view.progressGem = AddPicture(progress, "run/pickups/gem-good");
    view.progress = AddBar(progress).Tint(Palette::Legendary);
    AddPicture(progress, "ui/rewards/chest-epic");

    view.table = AddScrollList(page, Axis::Vertical, 3).GrowTall().Named("Table");
    // The screen makes its cells through this function, so CreateTable doesn't depend on how a day
    // is built.
    view.addCell = [](Node& list) -> CellEventGemsStage& { return *AddGemsStageCell(list); };
    AddParagraph(page, "str.event.gems.rule");
    view.flights = AddBox(page).Fill().Named("Flights");

    const auto footer = AddEventFooter(page, view.frame);
    view.lives = AddLivesBlock(footer);
    // The lives are moved ahead of what AddEventFooter has already placed in the footer.
    view.lives->node().SetAsFirstSibling();
    return root.Add<ScreenEventGemsController>(view);
}

} // namespace quillrun
