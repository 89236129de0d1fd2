#include "app/UI/Main/Events/NodeEventCell.h"

#include "app/UI/Events/EventViews.h"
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
constexpr float FigureIconSize = 12;

using Figure = NodeEventCell::Figure;

} // namespace

std::vector<NodeEventCell::Event> EventsInList() {
    std::vector<NodeEventCell::Event> events;
    for (const EventViews& views : AllEventViews())
        events.push_back(views.cell());
    return events;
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
