/*
 * Runs the board screen of the race: it lays out bricks, arrows, tokens and markers once, then
 * animates the walks that EventRoad has recorded. Positions count from 1, with 0 for the waiting
 * area, while step indexes count from 0, so much of the code converts between the two. The token
 * and marker lists run parallel to EventRoad::players(), and one index serves all three. A roll
 * goes from Play through the die's callback to ProcessTheDice, which books the move first, plays
 * it out and then opens the chest. _walking spans that whole path.
 */
#include "app/UI/Events/EventRoad/ScreenEventRoadController.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/UI/Events/EventRoad/ScreenEventRoadWidgets.h"
#include "app/UI/Events/EventScreenParts.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Console.h"
#include "engine/UI/Layouts.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Settings/GameSettings.h"
#include "helpers/Settings/Palette.h"

#include <cmath>
#include <numbers>

namespace quillrun {
namespace {

// Distances between the centres of neighbouring columns and rows. With eight columns the outermost
// centres lie 3.5 * 18 = 63 to either side of the board's middle.
constexpr float CellWidth = 18;
constexpr float RowHeight = 30;
/// Below the first row stand the gates, where the walkers wait.
constexpr float BoardBottom = 20;
constexpr float BoardTop = 14;
/// The first place in the waiting area, by the gates, on the side where the board starts.
constexpr float WaitingX = -56;
constexpr float WaitingY = 4;
constexpr float WaitingStep = 6;
// A walk of four hops takes 3 * 0.2 + 0.3 = 0.9 s, as its last hop is slower.
constexpr float HopSeconds = 0.2f;
constexpr float LastHopSeconds = 0.3f;
constexpr float JumpPause = 0.3f;
constexpr float GlideSpeed = 400;
/// A scroll takes 0.2 s, and a second more for every 1000 units of the way.
constexpr float ScrollSpeed = 1000;
constexpr float ScrollBaseSeconds = 0.2f;
constexpr float ShowPause = 0.1f;

/// Plain, ladder, slide, and the last step.
constexpr std::array<Color, 4> BrickColors{Color::FromBytes(120, 72, 200), Color::FromBytes(72, 196, 120),
                                           Color::FromBytes(232, 88, 96), Color::FromBytes(255, 196, 40)};

bool rtl() {
    return LocalizationManager::Instance().isRtl();
}

const std::vector<EventRoadStep>& steps() {
    return EventRoad::Settings::Instance().steps;
}

int stepsCount() {
    return static_cast<int>(steps().size());
}

/// The step index that a walker landing on this one moves on to, or -1.
int JumpOf(int index) {
    // goToStep counts from 1, so 12 answers 11, and 0 answers -1 for a step without a jump. An
    // index off the board answers -1 too, so callers need no range check of their own.
    return index >= 0 && index < stepsCount() ? steps()[static_cast<std::size_t>(index)].goToStep - 1 : -1;
}

int MaskOfRival(const EventPlayerData& rival) {
    const MasksSettings::List masks = MasksSettings::masksList();
    // The icon wraps round the list, so icon 7 with 5 masks takes the mask at 2. An empty list
    // answers 0 and avoids a remainder by zero.
    return masks.empty() ? 0 : masks[static_cast<std::size_t>(rival.icon) % masks.size()]->id;
}

std::size_t userIndex() {
    return static_cast<std::size_t>(EventRoad::Settings::Instance().userIndex());
}

} // namespace

// The base class is built before the members, so view.frame is read before the view is moved into
// _view.
ScreenEventRoadController::ScreenEventRoadController(View view)
    : EventScreen(view.frame, GameState::EventRoad, GameState::Arcade, "event_fortune"),
      _view(std::move(view)) {}

// Odd rows count their columns backwards, which puts the first step of a row right above the last
// one of the row below. Index 7 stands at (63, 20) and index 8 at (63, 50). Right-to-left layouts
// mirror the column once more: index 9 goes from column 1 to 6, at x 45, and mirrored back to
// column 1, at x -45.
Vec2 ScreenEventRoadController::CellPlace(int index, bool rtl) {
    const int row = index / Columns;
    int column = index % Columns;
    if (row % 2 == 1)
        column = Columns - 1 - column;
    if (rtl)
        column = Columns - 1 - column;
    return {(static_cast<float>(column) - (Columns - 1) / 2.0f) * CellWidth,
            BoardBottom + static_cast<float>(row) * RowHeight};
}

float ScreenEventRoadController::BoardHeight(int steps) {
    // Rounds up, so a partly filled row gets its full height: 20 steps make 3 rows and a board of
    // 20 + 90 + 14 = 124.
    const int rows = (steps + Columns - 1) / Columns;
    return BoardBottom + static_cast<float>(rows) * RowHeight + BoardTop;
}

bool ScreenEventRoadController::timeIsOver() const {
    return EventRoad::timeIsOver();
}

// Until the race is finished both won() and lost() are false; after that exactly one of them
// holds, decided by whether the player's position has reached the last step.
bool ScreenEventRoadController::won() const {
    return EventRoad::finished() && EventRoad::userPosition() >= stepsCount();
}

bool ScreenEventRoadController::lost() const {
    return EventRoad::finished() && !won();
}

int ScreenEventRoadController::timeLeft() const {
    return EventRoad::timeLeft();
}

std::string_view ScreenEventRoadController::playKey() const {
    // An event not yet started asks for the start key whatever the dice count; the dice matter
    // only afterwards.
    if (!EventRoad::started())
        return "str.btn.start";
    return EventRoad::dicesCount() > 0 ? "str.roll" : "str.play";
}

// The order matters. The state is brought up to date before players and chests are read, the
// arrows need the brick heights of finished cells, and UpdatePlayers places the tokens that
// CreatePlayers made, on top of those same bricks.
void ScreenEventRoadController::WhenCreated() {
    EventScreen::WhenCreated();
    HideFooterAndClose(*_view.footer, _frame);
    EventRoad::UpdateState();
    CreateCells();
    CreateArrows();
    CreatePlayers();
    UpdatePlayers();
}

void ScreenEventRoadController::UpdateContent() {
    Console::Info("[ScreenEventRoadController] UpdateContent");
    UpdateTimers();
}

void ScreenEventRoadController::UpdateTimers() {
    _view.dice->setCount(EventRoad::dicesCount());
    // A roll under way plays out, even when the time runs out during it.
    _view.dice->node().SetActive(!eventFinished() || _walking);
}

void ScreenEventRoadController::CreateCells() {
    const bool mirrored = rtl();
    for (int index = 0; index < stepsCount(); ++index) {
        ScreenEventRoadCell& cell = _view.addCell(*_view.board);
        const int jump = JumpOf(index);
        const bool last = index == stepsCount() - 1;
        // The last step's colour wins over a jump's. Otherwise a jump to a higher index is
        // coloured as a ladder and one to a lower index as a slide.
        const Color color = last       ? BrickColors[3]
                            : jump < 0 ? BrickColors[0]
                                       : BrickColors[jump > index ? 1 : 2];
        cell.Initialize(
            index, color,
            steps()[static_cast<std::size_t>(index)].hasChest && EventRoad::IsChestAvailable(index), last);
        cell.node().setAnchoredPosition(CellPlace(index, mirrored));
        _cells.emplace_back(&cell);
    }
}

/// Each ladder or slide is an arrow from its step to its target, drawn over the bricks.
void ScreenEventRoadController::CreateArrows() {
    const bool mirrored = rtl();
    for (int index = 0; index < stepsCount(); ++index) {
        const int target = JumpOf(index);
        if (target < 0)
            continue;
        const float brick = _cells[static_cast<std::size_t>(index)]->brickHeight();
        // A cell's place is the bottom of its brick, so half a brick up is the middle, where both
        // ends of the way are measured.
        const Vec2 from = CellPlace(index, mirrored) + Vec2{0, brick / 2};
        const Vec2 to = CellPlace(target, mirrored) + Vec2{0, brick / 2};
        const Vec2 way = to - from;
        // From the edge of the step's brick to just short of the target's, so that the head shows.
        const float length = std::max(std::hypot(way.x, way.y) - brick - 2, 0.0f);
        // With no length left the direction stays zero, so nothing is divided by a zero distance
        // when both places coincide.
        const Vec2 direction = length > 0.00001f ? way * (1 / std::hypot(way.x, way.y)) : Vec2{};
        Node& arrow = *_view.addArrow(*_view.board);
        arrow.setAnchoredPosition(from + direction * (brick / 2));
        arrow.setHeight(length);
        // The angle is measured from straight up, the way an unturned arrow points, hence the
        // swapped arguments: a way of (0, 30) gives 0 degrees and (30, 30) gives -45.
        arrow.setLocalRotation(length > 0.00001f ? std::atan2(-way.x, way.y) * 180 / std::numbers::pi_v<float>
                                                 : 0);
        if (const Ref<Image> image = arrow.Get<Image>())
            image->setColor(BrickColors[target > index ? 1 : 2]);
    }
}

/// Every walker has a token on the board and a marker on the bar; the player's are drawn on top.
void ScreenEventRoadController::CreatePlayers() {
    const std::vector<EventPlayerData>& players = EventRoad::players();
    const int activeMask = DataManager::Instance().activeMaskId();
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < players.size(); ++index) {
        const EventPlayerData& player = players[index];
        const int mask = player.you ? activeMask : MaskOfRival(player);
        ScreenEventRoadPlayer& token = _view.addToken(*_view.board);
        token.SetMask(mask);
        _tokens.emplace_back(&token);
        ScreenEventRoadPlayerBar& marker = _view.addMarker(*_view.barMarkers);
        marker.Initialize(mask, player.you, player.score);
        _markers.emplace_back(&marker);
        order.push_back(index);
    }
    // Sorts a list of indexes and not the players, since tokens and markers must stay in step with
    // players(). Rivals come first by rising score and the player last; with rivals at 5 and 3 and
    // the player at 1 the order is 3, 5, 1. Raising the markers in that order lets the one further
    // ahead cover those behind it.
    std::ranges::stable_sort(order, [&players](std::size_t a, std::size_t b) {
        if (players[a].you != players[b].you)
            return players[b].you;
        return players[a].score < players[b].score;
    });
    for (const std::size_t index : order) {
        _markers[index]->node().SetAsLastSibling();
        if (players[index].you)
            _tokens[index]->node().SetAsLastSibling();
    }
}

// The way a token faces on a step: 1 on even rows and -1 on odd ones, swapped in right-to-left
// layouts, in keeping with the winding rows of CellPlace.
float ScreenEventRoadController::DirectionOn(int index) {
    const float direction = (index / Columns) % 2 == 0 ? 1.0f : -1.0f;
    return rtl() ? -direction : direction;
}

// Takes a position counted from 1 and answers the top edge of its brick, where the token's feet
// go. A position past the end is held at the last step; 0 or less answers the first waiting place,
// without the spacing that UpdatePlayers adds.
Vec2 ScreenEventRoadController::StandOn(int position) const {
    if (position >= 1) {
        const std::size_t index = static_cast<std::size_t>(std::min(position, stepsCount()) - 1);
        return CellPlace(static_cast<int>(index), rtl()) + Vec2{0, _cells[index]->brickHeight()};
    }
    return {rtl() ? -WaitingX : WaitingX, WaitingY};
}

void ScreenEventRoadController::UpdatePlayers() {
    const std::vector<EventPlayerData>& players = EventRoad::players();
    const float waitingStep = rtl() ? -WaitingStep : WaitingStep;
    float offset = 0;
    // Each waiting token moves the offset on for the next one, so the order of calls sets the
    // queue. Rivals are placed first and the player last: two waiting rivals stand at x -56 and
    // -50, and the player beside them at -44.
    const auto place = [&](std::size_t index) {
        ScreenEventRoadPlayer& token = *_tokens[index];
        const int position = players[index].score;
        Vec2 stand = StandOn(position);
        if (position <= 0) {
            stand.x += offset;
            offset += waitingStep;
            token.setDirection(rtl() ? -1 : 1);
        } else {
            token.setDirection(DirectionOn(position - 1));
        }
        token.node().setAnchoredPosition(stand);
    };
    for (std::size_t index = 0; index < players.size(); ++index)
        if (!players[index].you)
            place(index);
    for (std::size_t index = 0; index < players.size(); ++index)
        if (players[index].you)
            place(index);
}

float ScreenEventRoadController::ScrollToTarget(Vec2 target) {
    _view.target->setAnchoredPosition(target);
    ScrollView& scroll = *_view.scroll;
    // The layout has to be current before the distance is measured, or the centring position would
    // come from old sizes.
    Layouts::RebuildNow(scroll.node());
    const float way =
        std::abs(scroll.PositionCentering(*_view.target).y - scroll.content().anchoredPosition().y);
    // Already in place, so no scroll starts and there is nothing to wait for.
    if (way <= 1)
        return 0;
    // A way of 500 units takes 0.5 + 0.2 = 0.7 s. AnimateScreen waits for this time; during a roll
    // the scroll runs alongside the other animations.
    const float seconds = way / ScrollSpeed + ScrollBaseSeconds;
    scroll.ScrollTo(*_view.target, seconds, Ease::InOutCirc);
    return seconds;
}

/// Touches wait for the whole entrance: the board scrolls to the player, the footer slides in, and then the
/// rivals' moves made meanwhile are played out.
void ScreenEventRoadController::ProcessScreenAfterShow(const std::string& openReason) {
    EventScreen::ProcessScreenAfterShow(openReason);
    Run(AnimateScreen());
}

Routine ScreenEventRoadController::AnimateScreen() {
    Console::Info("[ScreenEventRoadController] AnimateScreen");
    // The lock is a local of the routine, so it stays held across the waits until it is released
    // below, before the rivals start to walk.
    TouchLock touches = GameStateController::Instance().LockTouches();
    co_await Seconds(ShowPause);
    const float scroll = ScrollToTarget(StandOn(EventRoad::userPosition())) + ShowPause;
    co_await Seconds(scroll);
    const float entrance = SlideFooterAndCloseIn(*this, *_view.footer, _frame);
    co_await Seconds(entrance);
    touches.Release();
    ProcessBotsPositions();
}

/// Every rival whose last roll the board has not shown walks it now, all at the same time.
void ScreenEventRoadController::ProcessBotsPositions() {
    Console::Info("[ScreenEventRoadController] ProcessBotsPositions");
    const std::vector<EventPlayerData>& players = EventRoad::players();
    for (std::size_t index = 0; index < players.size(); ++index)
        if (!players[index].you && players[index].score < players[index].score1)
            Run(ProcessBot(index));
}

// Walks one rival from score to score1 and then along a ladder or slide, if it landed on one. With
// score 3 and score1 7 there are 4 hops, over the indexes 3 to 6. The start and the number of hops
// are worked out before RedeemBotPosition is called, and the hops below rely on those values.
Routine ScreenEventRoadController::ProcessBot(std::size_t walker) {
    const EventPlayerData before = EventRoad::players()[walker];
    const int from = before.score - 1;
    const int to = before.score1 - 1;
    const int hops = before.score1 - before.score;
    _markers[walker]->AnimatePosition(before.score1, static_cast<float>(hops) * HopSeconds);
    EventRoad::RedeemBotPosition(static_cast<int>(walker));
    const Ref<ScreenEventRoadPlayer> token = _tokens[walker];
    for (int hop = 1; hop <= hops; ++hop) {
        const bool last = hop == hops;
        const float seconds = last ? LastHopSeconds : HopSeconds;
        token->setDirection(DirectionOn(from + hop));
        token->AnimateMovement(StandOn(from + hop + 1), seconds, last);
        co_await Seconds(seconds);
    }
    // The chest in question is the landing step's, not that of the jump's target. It disappears
    // once the event no longer counts it as available.
    if (to >= 0 && to < stepsCount() && _cells[static_cast<std::size_t>(to)]->chest() &&
        !EventRoad::IsChestAvailable(to))
        _cells[static_cast<std::size_t>(to)]->HideChest();
    const int jump = JumpOf(to);
    if (jump >= 0) {
        co_await Seconds(JumpPause);
        // The time depends on the height alone: a jump over four rows covers 120 units and takes
        // 0.3 + 0.2 = 0.5 s.
        const float seconds = std::abs(StandOn(jump + 1).y - StandOn(to + 1).y) / GlideSpeed + 0.2f;
        token->setDirection(DirectionOn(jump));
        token->Glide(StandOn(jump + 1), seconds);
        // The first marker move went to the landing step; this one goes on to the score that the
        // event holds after the jump.
        _markers[walker]->AnimatePosition(EventRoad::players()[walker].score, seconds);
        co_await Seconds(seconds);
    }
}

void ScreenEventRoadController::Play() {
    if (EventRoad::dicesCount() > 0) {
        // Set before the die tumbles, so that busy() already holds during the roll and not just
        // from the first hop. ProcessTheDice clears it on both of its ways out.
        _walking = true;
        UpdateButtons();
        ScrollToTarget(StandOn(EventRoad::userPosition()));
        _view.dice->Roll([this] { Run(ProcessTheDice()); });
        return;
    }
    if (!EventRoad::started())
        EventRoad::StartEvent();
    PlayEvent();
}

/// The walk of a rolled die. The footer stays off and the screen open until its last step, so that rolls
/// never overlap and the chest of the landing step is never lost by leaving.
Routine ScreenEventRoadController::ProcessTheDice() {
    const int start = EventRoad::userPosition();
    // The last step needs no exact throw: from position 38 of 40 a 5 becomes a roll of 2. The
    // inner max keeps the upper bound at 1 or more, as std::clamp requires a lower bound no
    // greater than the upper one.
    const int roll = std::clamp(_view.dice->value(), 1, std::max(stepsCount() - start, 1));
    EventRoad::IncrementUserPosition(roll);
    if (EventRoad::userPosition() == start) {
        // The time ran out during the roll, and the move did not count: there is no walk to show.
        _walking = false;
        UpdateContent();
        Refresh();
        co_return;
    }
    // Read before ResetUserPosition moves the position on, because the hops and the chest belong
    // to the step the die led to. From position 4 a roll of 3 lands on index 6; if that step leads
    // to step 12, jump is 11 and the position becomes 12.
    const int landing = EventRoad::userPosition() - 1;
    const std::size_t user = userIndex();
    // Also has to precede the reset, since the marker first goes to the landing step and follows
    // the jump later.
    _markers[user]->AnimatePosition(EventRoad::userPosition(), static_cast<float>(roll) * HopSeconds);
    const int jump = JumpOf(landing);
    if (jump >= 0)
        EventRoad::ResetUserPosition(jump + 1);
    // The die is spent here, past the early return, so a move that did not count costs nothing.
    // From here on the walk uses the local values, as the event already holds the final position.
    EventRoad::IncrementDices(-1);
    _view.dice->setCount(EventRoad::dicesCount());

    const Ref<ScreenEventRoadPlayer> token = _tokens[user];
    SoundController& sound = SoundController::Instance();
    for (int hop = 1; hop <= roll; ++hop) {
        const int cell = start + hop - 1;
        const bool last = hop == roll;
        const float seconds = last ? LastHopSeconds : HopSeconds;
        token->setDirection(DirectionOn(cell));
        token->AnimateMovement(StandOn(cell + 1), seconds, last);
        // The first cell of a row: the token has just climbed, so the view follows it up.
        if (cell % Columns == 0)
            ScrollToTarget(StandOn(cell + 1));
        co_await Seconds(seconds);
        sound.PlayAudioClip(AudioClip::Named("ui/step"), last ? 1.0f : 0.7f, last ? 1.0f : 0.7f);
    }
    if (jump >= 0) {
        co_await Seconds(JumpPause);
        sound.PlayAudioClip(AudioClip::Named(jump > landing ? "ui/ladder" : "ui/slide"));
        const float seconds = std::abs(StandOn(jump + 1).y - StandOn(landing + 1).y) / GlideSpeed + 0.2f;
        token->setDirection(DirectionOn(jump));
        token->Glide(StandOn(jump + 1), seconds);
        _markers[user]->AnimatePosition(EventRoad::userPosition(), seconds);
        ScrollToTarget(StandOn(jump + 1));
        co_await Seconds(seconds);
    }
    // Cleared before the two updates, because UpdateTimers keeps the dice visible while a walk is
    // on and would otherwise leave them showing after the race has finished.
    _walking = false;
    UpdateContent();
    Refresh();
    OpenChest(landing);
}

/// The chest of the landing step, if nobody has taken it: the last step's is epic.
void ScreenEventRoadController::OpenChest(int landing) {
    // The event alone decides whether there is a prize and of which kind; type None covers a step
    // with nothing to give and leaves the cell untouched.
    const EventPrize prize = EventRoad::PayChest(landing);
    if (prize.reward.type == RewardType::None)
        return;
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/chest"));
    _cells[static_cast<std::size_t>(landing)]->HideChest();
    GameStateController& shell = GameStateController::Instance();
    if (prize.reward.type == RewardType::ChestEpic)
        shell.OpenEpicChest("ev_fortune_complete", "ev_fortune_screen",
                            MasksSettings::FindMaskData(prize.maskId));
    else
        shell.OpenRoadChest("ev_fortune_step", "ev_fortune_screen");
}

void ScreenEventRoadController::Complete() {
    // The result is booked before the screen starts to close.
    EventRoad::CompleteAndCount();
    CloseToMainMenu();
}

} // namespace quillrun
