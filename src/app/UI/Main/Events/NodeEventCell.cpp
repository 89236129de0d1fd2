#include "app/UI/Main/Events/NodeEventCell.h"

#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventLava/EventLava.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/Button.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {
namespace {

constexpr float CellHeight = 40;
constexpr float PictureSize = 28;

template <class Manager>
NodeEventCell::Event Of(GameState eventId, std::string_view nameKey, std::string_view picture,
                        Color tint = Color::White()) {
    return {.eventId = eventId,
            .nameKey = nameKey,
            .picture = picture,
            .tint = tint,
            .status = &Manager::status,
            .timeLeft = &Manager::timeLeft,
            .timeToNext = &Manager::timeToNext,
            .startNewEvent = &Manager::StartNewEvent};
}

/// A life comes back while the list is open, without a tap.
template <class Manager>
NodeEventCell::Event WithLives(NodeEventCell::Event event) {
    event.livesLeft = [] {
        if (Manager::inProgress() && Manager::attempts() > 0 && Manager::attemptRestoreCooldown() <= 0)
            Manager::UpdateAttempts();
        return std::max(Manager::attemptsMax() - Manager::attempts(), 0);
    };
    return event;
}

} // namespace

std::vector<NodeEventCell::Event> EventsInList() {
    return {
        Of<EventSeason>(GameState::EventSeason, "str.event.season.name", "ui/icons/crown", Palette::Yellow),
        Of<EventSculls>(GameState::EventSculls, "str.event.sculls.name", "run/pickups/scull"),
        Of<EventBoss>(GameState::EventBoss, "str.event.boss.name", "run/pickups/bomb"),
        WithLives<EventColor>(
            Of<EventColor>(GameState::EventColor, "str.event.color.name", "ui/icons/star", Palette::Epic)),
        Of<EventRace>(GameState::EventRace, "str.event.race.name", "run/pickups/flag"),
        Of<EventRoad>(GameState::EventRoad, "str.event.road.name", "run/pickups/dice"),
        Of<EventSnake>(GameState::EventSnake, "str.event.snake.name", "missions/snake"),
        Of<EventGems>(GameState::EventGems, "str.event.gems.name", "run/pickups/gem-good"),
        Of<EventLava>(GameState::EventLava, "str.event.lava.name", "missions/shield-lava"),
    };
}

void NodeEventCell::WhenCreated() {
    _view.button->OnClick(*this, [this] { GameStateController::Instance().ShowEvent(_event.eventId); });
}

Node& NodeEventCell::content() const {
    return _view.button->node();
}

void NodeEventCell::SetFaceShown(bool shown) {
    if (_view.face->activeSelf() != shown)
        _view.face->SetActive(shown);
    // An edge of a frame is no place to aim at; the gamepad still reaches the button, and uncovers it.
    if (Button* touchable = content().Get<Button>())
        touchable->setInteractable(shown);
}

void NodeEventCell::UpdateContent() {
    _sinceUpdate = 0;
    _view.name->SetLocalizableKeyAndParams(_event.nameKey, " ");
    // The list is open when the next occurrence is due, so the cell begins it.
    if (_event.status && _event.status() == EventStatus::Undefined && _event.timeToNext &&
        _event.timeToNext() <= 0 && _event.startNewEvent)
        _event.startNewEvent();
    const EventStatus status = _event.status ? _event.status() : EventStatus::NotAvailable;
    const bool running = status == EventStatus::InProgress;
    _view.picture->setColor(status == EventStatus::NotAvailable ? Look::Dim : _event.tint);
    _view.lives->SetActive(running && _event.livesLeft);
    if (running && _event.livesLeft)
        _view.livesValue->setText(std::to_string(_event.livesLeft()));
    switch (status) {
    case EventStatus::InProgress:
    case EventStatus::Undefined: {
        const TimeText time =
            QvTimeManager::SeparateTimeToLocalizedString(running ? _event.timeLeft() : _event.timeToNext());
        const std::string text = LocalizationManager::Instance().GetTextValue(time.key, time.parameters);
        _view.state->SetLocalizableKeyAndParams(running ? "str.events.endsIn" : "str.events.startsIn", text);
        _view.state->setColor(running ? Palette::Green : Look::Muted);
        break;
    }
    case EventStatus::TimeOver:
        _view.state->setLocalizableKey("str.timeIsOver");
        _view.state->setColor(Palette::Yellow);
        break;
    default:
        _view.state->setLocalizableKey("str.events.closed");
        _view.state->setColor(Look::Dim);
        break;
    }
}

void NodeEventCell::EveryFrame() {
    _sinceUpdate += Time::delta();
    if (_sinceUpdate >= 1)
        UpdateContent();
}

NodeEventCell& NodeEventCellTemplate(Node& parent, const NodeEventCell::Event& event) {
    const BuildScope scope;
    // The cell is a place in the list, and its button may leave it to rest on the pinned stack. It takes its
    // event's name, so that a script finds one cell's button as "EventBoss/Event".
    const Widget<> cell = AddBox(parent, 0, CellHeight).Named(ToString(event.eventId));
    Placement::Span(cell);
    const auto button = AddCellButton(cell, "Event").Fill();
    NodeEventCell::View view;
    view.button = button;
    const auto row = AddRow(button->content(), 4).Fill({.left = 4, .right = 4});
    view.face = row;
    view.picture = AddPicture(AddBox(row, PictureSize, PictureSize), event.picture).Scaled(2).Pin(At::Center);
    const auto words = AddColumn(row, 1).Grow();
    view.name = AddHeading(words).Align(At::Left);
    view.state = AddText(words).Align(At::Left);
    const auto lives = AddRow(row, 1).Named("Lives").Hidden();
    AddPicture(lives, "ui/icons/heart").Tint(Palette::Legendary);
    view.livesValue = AddHeading(lives).Tint(Palette::Paper);
    view.lives = lives;
    AddPicture(row, "ui/icons/forward").Tint(Look::Muted).Mirrored(RtlMirror::Aspect::Picture);
    return cell->Add<NodeEventCell>(view, event);
}

} // namespace quillrun
