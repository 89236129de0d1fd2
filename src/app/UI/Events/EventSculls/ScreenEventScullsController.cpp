/*
 * Fits the shared league screen to the skulls event. The overrides pass the league's questions and
 * orders on to the static functions of EventSculls, so the screen holds no scores of its own. The
 * template builds the page from top to bottom, gathers the parts in a View and adds the controller
 * last.
 */
#include "app/UI/Events/EventSculls/ScreenEventScullsController.h"

#include "app/Events/EventSculls/EventSculls.h"
#include "app/UI/Events/EventScreenParts.h"
#include "app/UI/Events/ScreenEventTableCell.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

ScreenEventScullsController::ScreenEventScullsController(View view)
    : ScreenEventLeague(view.league, GameState::EventSculls, GameState::Arcade, "event_league",
                        "drusk_league"),
      _collected(view.collected) {}

std::vector<EventPlayerData> ScreenEventScullsController::sortedPlayers() const {
    return EventSculls::sortedPlayersList();
}

int ScreenEventScullsController::liveScore() const {
    return EventSculls::liveScore();
}

int ScreenEventScullsController::userRank() const {
    return EventSculls::userRank();
}

Reward ScreenEventScullsController::PrizeForPlace(int place) const {
    return EventSculls::PrizeForPlace(place);
}

int ScreenEventScullsController::prizeMaskId() const {
    return EventSculls::prizeMaskId();
}

// True when the player's score1 is ahead of score: 12 against 9 is new, 9 against 9 is not. A
// table without the player has nothing new.
bool ScreenEventScullsController::hasNewScore() const {
    const std::vector<EventPlayerData> players = EventSculls::sortedPlayersList();
    const auto player = std::ranges::find_if(players, &EventPlayerData::you);
    return player != players.end() && player->score1 > player->score;
}

void ScreenEventScullsController::RedeemNewScore() {
    EventSculls::RedeemNewScore();
}

void ScreenEventScullsController::UpdateState() {
    EventSculls::UpdateState();
}

EventPrize ScreenEventScullsController::CompleteAndPay() {
    return EventSculls::CompleteAndPay();
}

bool ScreenEventScullsController::timeIsOver() const {
    return EventSculls::timeIsOver();
}

int ScreenEventScullsController::timeLeft() const {
    return EventSculls::timeLeft();
}

/// The skulls of the last run are shown once, and then belong to the table.
void ScreenEventScullsController::WhenStarted() {
    // Read before the skulls are redeemed, so the text holds the run's own count whatever
    // redeeming does to it. The league starts last, with the redeeming already done.
    _collected->SetParams(EventSculls::currentScore());
    EventSculls::RedeemCollectedSculls();
    ScreenEventLeague::WhenStarted();
}

ScreenEventScullsController& ScreenEventScullsTemplate(Node& root) {
    root.setName("ScreenEventSculls");
    ScreenEventScullsController::View view;
    ScreenEventLeague::View& league = view.league;
    const Widget<> page = AddEventPage(root, "str.event.sculls.name", league.frame);
    AddPodium(page, league, true);
    const auto table = AddScrollList(page, Axis::Vertical, 2).GrowTall().Named("Table");
    league.table = table;
    // The league makes its rows through this function, which is where the skull icon of this event
    // comes in.
    league.addRow = [](Node& list) -> ScreenEventTableCell& { return *AddTableCell(list, "ui/icons/skull"); };
    AddParagraph(page, "str.event.sculls.rule");

    const auto footer = AddEventFooter(page, league.frame);
    // The count of the last run's skulls is kept beside Play, but the footer leaves it out: the climb of the
    // player's row already shows them.
    const auto collected = AddCard(footer).Named("Collected").Pad(Padding::Symmetric(4, 2)).Hidden();
    // The footer already holds its button, so the card has to be moved to stand before it.
    collected.node().SetAsFirstSibling();
    AddPicture(collected, "ui/icons/skull").Tint(Palette::Paper);
    view.collected = AddHeading(collected, "str.event.sculls.collected", 0).Tint(Palette::Paper);
    return root.Add<ScreenEventScullsController>(view);
}

} // namespace quillrun
