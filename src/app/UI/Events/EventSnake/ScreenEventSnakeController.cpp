/*
 * Runs the snake event's league screen: ScreenEventLeague asks for players, scores, prizes and
 * time, and the overrides pass the questions on to EventSnake, so no result is kept here. The
 * screen adds a block of lives, refreshed with the content and with the timers. The template at
 * the end builds the page and gives the controller its references.
 */
#include "app/UI/Events/EventSnake/ScreenEventSnakeController.h"

#include "app/Events/EventSnake/EventSnake.h"
#include "app/UI/Events/EventScreenParts.h"
#include "app/UI/Events/LivesBlock.h"
#include "app/UI/Events/ScreenEventTableCell.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

ScreenEventSnakeController::ScreenEventSnakeController(View view)
    : ScreenEventLeague(view.league, GameState::EventSnake, GameState::Snake, "event_snake", "event_snake"),
      _lives(view.lives) {}

std::vector<EventPlayerData> ScreenEventSnakeController::sortedPlayers() const {
    return EventSnake::sortedPlayersList();
}

int ScreenEventSnakeController::liveScore() const {
    return EventSnake::liveScore();
}

/// A run that beat the best counts before the table has shown it.
int ScreenEventSnakeController::ScoreOf(const EventPlayerData& player) const {
    // With a score of 120 and a score1 of 150 the row shows 150; a lower score1 changes nothing.
    return std::max(player.score, player.score1);
}

int ScreenEventSnakeController::userRank() const {
    return EventSnake::userRank();
}

Reward ScreenEventSnakeController::PrizeForPlace(int place) const {
    return EventSnake::PrizeForPlace(place);
}

int ScreenEventSnakeController::prizeMaskId() const {
    return EventSnake::prizeMaskId();
}

bool ScreenEventSnakeController::hasNewScore() const {
    // Only a strictly better run counts: one that equals the best score is not new.
    return EventSnake::gameScore() > EventSnake::bestScore();
}

void ScreenEventSnakeController::RedeemNewScore() {
    EventSnake::RedeemNewScore();
}

void ScreenEventSnakeController::UpdateState() {
    EventSnake::UpdateState();
}

EventPrize ScreenEventSnakeController::CompleteAndPay() {
    return EventSnake::CompleteAndPay();
}

bool ScreenEventSnakeController::timeIsOver() const {
    return EventSnake::timeIsOver();
}

int ScreenEventSnakeController::timeLeft() const {
    return EventSnake::timeLeft();
}

bool ScreenEventSnakeController::canPlay() const {
    return EventSnake::hasAttemptsLeft();
}

void ScreenEventSnakeController::UpdateContent() {
    ScreenEventLeague::UpdateContent();
    UpdateLives();
}

/// A life that comes back while the screen is open enables Play within the step.
void ScreenEventSnakeController::UpdateTimers() {
    if (EventSnake::attempts() > 0 && EventSnake::attemptRestoreCooldown() <= 0)
        EventSnake::UpdateAttempts();
    // Comes last, so the block shows any change that UpdateAttempts has just made.
    UpdateLives();
}

void ScreenEventSnakeController::UpdateLives() {
    // Lives only matter while the event can be played, so the block goes once it is finished.
    _lives->node().SetActive(!eventFinished());
    _lives->Show(EventSnake::attempts(), EventSnake::attemptsMax(), EventSnake::attemptRestoreCooldown());
}

void ScreenEventSnakeController::Play() {
    EventSnake::StartGame(false);
    PlayEvent();
}

namespace {

/// A snake crawls along under the podium towards the winners' side; it turns round with the language.
void AddCrawlingSnake(Node& page) {
    constexpr float Segment = 12;
    // The width of 0 is only a start: Span stretches the track across the page.
    const auto track = AddBox(page, 0, Segment).Named("SnakeTrack");
    Placement::Span(track);
    // Four segments of 12 make 48: the tail piece at 0, body tiles at 12 and 24, and the last 12
    // for the head.
    const auto place = AddBox(track, 4 * Segment, Segment).Pin(At::Left, 4, 0).Mirrored();
    // Turned round its middle, so that it stays in its place.
    const auto snake = AddBox(place).Fill().Mirrored(RtlMirror::Aspect::Picture).Named("Snake");
    AddPicture(snake, "run/snakes/player-straight-vanishing#0").Pin(At::Left, 0, 0);
    AddPicture(snake, "run/snakes/player-straight-body#0").Pin(At::Left, Segment, 0);
    AddPicture(snake, "run/snakes/player-straight-body#0").Pin(At::Left, 2 * Segment, 0);
    // The head's frame reaches back over the tile behind it, which it leaves clear.
    AddPicture(snake, "run/snakes/player-head#2").Pin(At::Left, 2 * Segment, 0);
}

} // namespace

ScreenEventSnakeController& ScreenEventSnakeTemplate(Node& root) {
    root.setName("ScreenEventSnake");
    ScreenEventSnakeController::View view;
    ScreenEventLeague::View& league = view.league;
    const Widget<> page = AddEventPage(root, "str.event.snake.name", league.frame);
    AddPodium(page, league, false);
    AddCrawlingSnake(page);
    league.table = AddScrollList(page, Axis::Vertical, 2).GrowTall().Named("Table");
    // Captures nothing, so the league can go on adding rows after this function has returned.
    league.addRow = [](Node& list) -> ScreenEventTableCell& {
        ScreenEventTableCell& row = *AddTableCell(list, "run/pickups/food-apple");
        // Asked anew for each row; without a sprite the row keeps the apple it was built with.
        if (const Sprite food = EventSnake::foodSprite())
            row.scoreIcon().setSprite(food);
        return row;
    };
    AddParagraph(page, "str.event.snake.rule");

    const auto footer = AddEventFooter(page, league.frame);
    view.lives = AddLivesBlock(footer);
    // The lives are added after the footer's button and then moved in front of it.
    view.lives->node().SetAsFirstSibling();
    return root.Add<ScreenEventSnakeController>(view);
}

} // namespace quillrun
