/*
 * Drives the colour quest's screen on top of EventScreen, which calls the overrides here, while
 * progress, time and attempts are read from EventColor. A content update rebuilds the grid of
 * stages, scrolls to the one to play and refreshes the lives. Play starts the active stage and
 * hands over to the base class; Complete takes the prize and either opens the epic chest or goes
 * back to the main menu.
 */
#include "app/UI/Events/EventColor/ScreenEventColorController.h"

#include "app/Events/EventColor/EventColor.h"
#include "app/Events/Indexes.h"
#include "app/UI/Events/EventScreenParts.h"
#include "app/UI/Events/LivesBlock.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/ScrollView.h"
#include "helpers/MaxAnalytics/MaxAnalytics.h"

namespace quillrun {
namespace {

constexpr int Columns = 3;
constexpr Vec2 CellSize{46, 46};

} // namespace

// The base class is initialised before _view, so view.frame is read before the view is moved from.
ScreenEventColorController::ScreenEventColorController(View view)
    : EventScreen(view.frame, GameState::EventColor, GameState::Color, "event_color"),
      _view(std::move(view)) {}

bool ScreenEventColorController::timeIsOver() const {
    return EventColor::timeIsOver();
}

/// A full series is won even once its time is over, so that a late return still earns the chest.
bool ScreenEventColorController::won() const {
    return EventColor::allStagesCompleted();
}

int ScreenEventColorController::timeLeft() const {
    return EventColor::timeLeft();
}

bool ScreenEventColorController::canPlay() const {
    return EventColor::hasAttemptsLeft();
}

void ScreenEventColorController::WhenCreated() {
    EventScreen::WhenCreated();
    _view.gallery->OnClick(*this, &ScreenEventColorController::BtnGalleryPressed);
}

void ScreenEventColorController::WhenStarted() {
    // The badge is set to -1 instead of a count while some gallery reward waits, and to 0
    // otherwise. Opening the gallery clears it, and it is worked out again when this method next
    // runs.
    _view.gallery->setBadgeValue(EventColor::gallery().AnyRewardAvailable() ? -1 : 0);
    EventScreen::WhenStarted();
}

void ScreenEventColorController::UpdateContent() {
    // The table has to come first: CreateTable chooses the selected index that the scroll uses,
    // and makes the cell it scrolls to. Zero seconds asks for a jump instead of a glide.
    CreateTable();
    CenterToSelectedCell(0);
    UpdateLives();
}

void ScreenEventColorController::UpdateTimers() {
    // The model is asked to update its attempts only once the cooldown has run out, but the lives
    // are redrawn on each call, so that the countdown keeps moving.
    if (EventColor::attempts() > 0 && EventColor::attemptRestoreCooldown() <= 0)
        EventColor::UpdateAttempts();
    UpdateLives();
}

void ScreenEventColorController::UpdateLives() {
    _view.lives->node().SetActive(!eventFinished());
    _view.lives->Show(EventColor::attempts(), EventColor::attemptsMax(),
                      EventColor::attemptRestoreCooldown());
}

void ScreenEventColorController::ShowPrize(TextLocalizable& prize) {
    prize.SetLocalizableKeyAndParams("str.epicChest", " ");
}

/// Stage 1 sits in the grid's lower corner at the start of the writing direction.
void ScreenEventColorController::CreateTable() {
    // The list is emptied before the old cells are destroyed, so the new ones are numbered from an
    // empty list. DestroyNow takes the old nodes out of the grid before new ones join it. A cell
    // that is already gone is skipped.
    for (const Ref<ScreenEventColorTableCell>& cell : std::exchange(_tableCells, {}))
        if (cell)
            cell->node().DestroyNow();
    const std::vector<LevelDataEventColor> stages = EventColor::GetStagesList();
    const int count = static_cast<int>(stages.size());
    // This stays the selection when no unfinished stage is found, so a full series scrolls to its
    // last stage. With no stages it is 0, which CenterToSelectedCell rejects.
    _selectedCellIndex = std::max(count - 1, 0);
    bool selectedFound = false;
    Node& grid = _view.table->content();
    for (int index = 0; index < count; ++index) {
        const LevelDataEventColor& stage = stages[static_cast<std::size_t>(index)];
        ScreenEventColorTableCell& cell = *AddColorStageCell(grid);
        _tableCells.emplace_back(cell);
        // The handler doesn't pass on which cell was tapped, since a tap on any of them plays the
        // active stage.
        cell.button().onClick.Subscribe(*this, [this] { BtnStagePressed(); });
        cell.setIndex(index + 1);
        // The first unfinished stage is the next to play: with stages 1 to 4 won, index 4 is
        // selected, the cell numbered 5. Once the time is over it is still scrolled to, but not
        // highlighted.
        if (!stage.completed && !selectedFound) {
            selectedFound = true;
            _selectedCellIndex = index;
            cell.UpdateSelection(!EventColor::timeIsOver());
        }
        if (stage.completed) {
            const EventColorSettings::LevelColors colors = EventColor::ColorsForLevel(stage);
            cell.UpdateSprite(EventColor::PreviewSpriteForLevel(stage), colors.imageBg, colors.imageFg);
        } else {
            // An empty sprite hides the picture. UpdateSprite applies the remembered selection
            // again, so the highlight set above survives this call.
            cell.UpdateSprite({}, {}, {});
        }
    }
}

void ScreenEventColorController::CenterToSelectedCell(float seconds) {
    // With an empty table there is no cell to scroll to.
    if (IsIndex(_selectedCellIndex, static_cast<int>(_tableCells.size())))
        _view.table->ScrollTo(_tableCells[static_cast<std::size_t>(_selectedCellIndex)]->node(), seconds);
}

void ScreenEventColorController::BtnStagePressed() {
    // Cells can be tapped whatever state the screen is in, so the tap makes its own checks before
    // it starts a stage.
    if (!eventFinished() && !closing() && canPlay())
        Play();
}

void ScreenEventColorController::BtnGalleryPressed() {
    _view.gallery->setBadgeValue(0);
    GameStateController::Instance().ShowEventColorGallery();
}

void ScreenEventColorController::Play() {
    // The attempts are checked after the stage has started, so the event is logged when this very
    // start leaves none.
    EventColor::StartActiveStage(false);
    if (!EventColor::hasAttemptsLeft())
        MaxAnalytics::LogEvent("energy_depleted");
    PlayEvent();
}

void ScreenEventColorController::Complete() {
    // The prize is taken before the branch, so the occurrence is completed on both ways out. The
    // mask that came with the prize is looked up and handed to the chest.
    const EventPrize prize = EventColor::CompleteAndPay();
    if (prize.reward.type != RewardType::ChestEpic)
        return CloseToMainMenu();
    GrantAndClose(GameStateController::Instance().OpenEpicChest("ev_color_complete", "ev_color_screen",
                                                                MasksSettings::FindMaskData(prize.maskId)));
}

ScreenEventColorController& ScreenEventColorTemplate(Node& root) {
    root.setName("ScreenEventColor");
    ScreenEventColorController::View view;
    const Widget<> page = AddEventPage(root, "str.event.color.name", view.frame);
    view.table = AddScrollGrid(page, CellSize, Columns, 4).GrowTall().Named("Table");
    view.table->content().Get<GridLayout>()->setStartCorner(At::BottomLeft);
    AddParagraph(page, "str.event.color.rule");
    const auto footer = AddEventFooter(page, view.frame);
    view.lives = AddLivesBlock(footer);
    // The footer comes from AddEventFooter, so the lives are moved ahead of whatever it already
    // holds, while the gallery button stays at the end.
    view.lives->node().SetAsFirstSibling();
    view.gallery = AddIconButton(footer, "Gallery", "events/color/gallery");
    return root.Add<ScreenEventColorController>(view);
}

} // namespace quillrun
