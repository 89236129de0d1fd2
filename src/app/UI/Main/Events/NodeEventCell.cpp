#include "app/UI/Main/Events/NodeEventCell.h"

#include "app/Data/DataManager.h"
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
#include "engine/Math/Saturating.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/Button.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {
namespace {

constexpr float CellHeight = 40;
constexpr float PictureSize = 28;
constexpr float FigureIconSize = 12;

using Figure = NodeEventCell::Figure;

template <class Manager>
NodeEventCell::Event Of(GameState eventId, std::string_view nameKey, std::string_view picture, Color tint,
                        bool (*unlocked)()) {
    return {.eventId = eventId,
            .nameKey = nameKey,
            .picture = picture,
            .tint = tint,
            .status = &Manager::status,
            .timeLeft = &Manager::timeLeft,
            .timeToNext = &Manager::timeToNext,
            .startNewEvent = &Manager::StartNewEvent,
            .unlocked = unlocked};
}

/// A life comes back while the list is open, without a tap.
template <class Manager>
void RestoreLife() {
    if (Manager::inProgress() && Manager::attempts() > 0 && Manager::attemptRestoreCooldown() <= 0)
        Manager::UpdateAttempts();
}

template <class Manager>
Figure LivesLeft() {
    return {
        "Lives", Sprite::Named("ui/icons/heart"), Palette::Legendary,
        std::to_string(std::max(Saturated(std::int64_t{Manager::attemptsMax()} - Manager::attempts()), 0))};
}

Figure Place(int rankFromZero) {
    return {"Place", Sprite::Named("ui/icons/medal"), Palette::Yellow, std::to_string(rankFromZero + 1)};
}

Figure Count(std::string_view name, std::string_view icon, int value, Color tint = Color::White()) {
    return {name, Sprite::Named(icon), tint, std::to_string(value)};
}

const DataManager& Data() {
    return DataManager::Instance();
}

} // namespace

std::vector<NodeEventCell::Event> EventsInList() {
    NodeEventCell::Event season =
        Of<EventSeason>(GameState::EventSeason, "str.event.season.name", "ui/icons/crown", Palette::Yellow,
                        [] { return Data().evSeasonAvailable(); });
    season.progress = [] {
        return std::vector{Count("Crowns", "ui/icons/crown", EventSeason::crowns(), Palette::Yellow)};
    };

    NodeEventCell::Event sculls =
        Of<EventSculls>(GameState::EventSculls, "str.event.sculls.name", "run/pickups/scull", Color::White(),
                        [] { return Data().evScullsAvailable(); });
    sculls.progress = [] {
        return std::vector{Place(EventSculls::userRank()),
                           Count("Score", "run/pickups/scull", EventSculls::score())};
    };

    NodeEventCell::Event boss = Of<EventBoss>(GameState::EventBoss, "str.event.boss.name", "run/pickups/bomb",
                                              Color::White(), [] { return Data().evBossAvailable(); });
    boss.poll = &RestoreLife<EventBoss>;
    boss.progress = [] { return std::vector{LivesLeft<EventBoss>()}; };

    NodeEventCell::Event color =
        Of<EventColor>(GameState::EventColor, "str.event.color.name", "ui/icons/star", Palette::Epic,
                       [] { return Data().evColorAvailable(); });
    color.poll = &RestoreLife<EventColor>;
    color.progress = [] { return std::vector{LivesLeft<EventColor>()}; };

    // Both races let the rivals run on to now before the player's place is read.
    NodeEventCell::Event race = Of<EventRace>(GameState::EventRace, "str.event.race.name", "run/pickups/flag",
                                              Color::White(), [] { return Data().evRaceAvailable(); });
    race.poll = &EventRace::UpdateState;
    race.progress = [] {
        return std::vector{Place(EventRace::realRank()),
                           Count("Score", "run/pickups/flag", EventRace::realScore())};
    };

    NodeEventCell::Event road = Of<EventRoad>(GameState::EventRoad, "str.event.road.name", "run/pickups/dice",
                                              Color::White(), [] { return Data().evRoadAvailable(); });
    road.poll = &EventRoad::UpdateState;
    road.progress = [] {
        return std::vector{Count("Dices", "run/pickups/dice", EventRoad::dicesCount()),
                           Count("Position", "ui/icons/map", EventRoad::userPosition(), Palette::Paper)};
    };

    NodeEventCell::Event snake =
        Of<EventSnake>(GameState::EventSnake, "str.event.snake.name", "missions/snake", Color::White(),
                       [] { return Data().evSnakeAvailable(); });
    snake.poll = &RestoreLife<EventSnake>;
    snake.progress = [] {
        return std::vector{Place(EventSnake::userRank()),
                           Figure{"Score", EventSnake::foodSprite(), Color::White(),
                                  std::to_string(EventSnake::bestScore())},
                           LivesLeft<EventSnake>()};
    };

    NodeEventCell::Event gems =
        Of<EventGems>(GameState::EventGems, "str.event.gems.name", "run/pickups/gem-good", Color::White(),
                      [] { return Data().evGemsAvailable(); });
    gems.poll = &RestoreLife<EventGems>;
    gems.progress = [] {
        return std::vector{Count("Gems", "run/pickups/gem-good", EventGems::claimedGemsCount()),
                           LivesLeft<EventGems>()};
    };

    NodeEventCell::Event lava =
        Of<EventLava>(GameState::EventLava, "str.event.lava.name", "missions/shield-lava", Color::White(),
                      [] { return Data().evLavaAvailable(); });
    lava.progress = [] {
        return std::vector{Figure{"Players", Sprite::Named("ui/icons/person"), Palette::Paper,
                                  std::to_string(EventLava::livePlayers()) + "/" +
                                      std::to_string(EventLavaSettings::Instance().playersCount)}};
    };

    return {season, sculls, boss, color, race, road, snake, gems, lava};
}

void NodeEventCell::WhenCreated() {
    _view.button->OnClick(*this, [this] {
        if (_available)
            GameStateController::Instance().ShowEvent(_event.eventId);
    });
}

Node& NodeEventCell::content() const {
    return _view.button->node();
}

void NodeEventCell::SetFaceShown(bool shown) {
    _faceShown = shown;
    if (_view.face->activeSelf() != shown)
        _view.face->SetActive(shown);
    // An edge of a frame is no place to aim at; the gamepad still reaches the button, and uncovers it.
    if (Button* touchable = content().Get<Button>())
        touchable->setInteractable(shown && _available);
}

void NodeEventCell::UpdateContent() {
    _sinceUpdate = 0;
    _view.name->SetLocalizableKeyAndParams(_event.nameKey, " ");
    const auto statusNow = [this] { return _event.status ? _event.status() : EventStatus::NotAvailable; };
    _available = (!_event.unlocked || _event.unlocked()) && statusNow() != EventStatus::NotAvailable;
    ButtonExt& body = *_view.button;
    body.setAvailable(_available);
    if (Button* touchable = content().Get<Button>())
        touchable->setInteractable(_faceShown && _available);
    if (!_available) {
        // A locked event is neither polled nor started, and shows no figures.
        _view.picture->setColor(Look::Dim);
        _view.progress->SetActive(false);
        body.setBadgeValue(0);
        _view.state->setLocalizableKey("str.btn.noAvailable");
        _view.state->setColor(Look::Dim);
        return;
    }
    // The list is open when the next occurrence is due, so the cell begins it.
    if (statusNow() == EventStatus::Undefined && _event.timeToNext && _event.timeToNext() <= 0 &&
        _event.startNewEvent)
        _event.startNewEvent();
    // Rivals run on after the time is over too, until the player completes the occurrence.
    if (_event.poll)
        _event.poll();
    const EventStatus status = statusNow();
    const bool running = status == EventStatus::InProgress;
    _view.picture->setColor(_event.tint);
    const std::vector<Figure> figures =
        running && _event.progress ? _event.progress() : std::vector<Figure>();
    _view.progress->SetActive(!figures.empty());
    for (std::size_t index = 0; index < _view.figures.size(); ++index) {
        const View::Slot& slot = _view.figures[index];
        const bool shown = index < figures.size();
        slot.node->SetActive(shown);
        if (!shown)
            continue;
        const Figure& figure = figures[index];
        slot.node->setName(std::string(figure.name));
        slot.icon->setSprite(figure.icon);
        slot.icon->setColor(figure.tint);
        slot.value->setText(figure.value);
    }
    const std::vector<GameState>& toVisit = DataManager::Instance().eventsToVisit();
    body.setBadgeValue(std::ranges::count(toVisit, _event.eventId) > 0 ? -1 : 0);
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
    // The figures take a line of their own under the time, so that the name and the time keep their room.
    const auto figures = AddRow(words, 4).Named("Figures").Hidden();
    view.progress = figures;
    for (NodeEventCell::View::Slot& slot : view.figures) {
        const auto figure = AddRow(figures, 1).Named("Figure").Hidden();
        slot.node = figure;
        // Each figure's icon is another sprite, so its place is kept at the size of the largest.
        slot.icon = AddPicture(AddBox(figure, FigureIconSize, FigureIconSize)).Pin(At::Center);
        slot.value = AddText(figure).Tint(Palette::Paper);
    }
    // They line up under the time.
    AddSpacer(figures);
    AddPicture(row, "ui/icons/forward").Tint(Look::Muted).Mirrored(RtlMirror::Aspect::Picture);
    return cell->Add<NodeEventCell>(view, event);
}

} // namespace quillrun
