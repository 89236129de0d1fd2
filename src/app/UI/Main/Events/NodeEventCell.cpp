#include "app/UI/Main/Events/NodeEventCell.h"

#include "app/UI/Events/EventViews.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/Button.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Settings/GameSettings.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {
namespace {

constexpr float CellHeight = 52;
/// A name takes one line of the heading size, or two where it would have to shrink to stand on one.
constexpr float NameLineHeight = Label::HeadingSize + 2;
constexpr float NameHeight = 2 * Label::HeadingSize + 2;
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

EventStatus NodeEventCell::status() const {
    return _event.status ? _event.status() : EventStatus::NotAvailable;
}

std::vector<Figure> NodeEventCell::figures(EventStatus status) const {
    const bool started = status == EventStatus::InProgress || status == EventStatus::TimeOver;
    return started && _event.progress ? _event.progress() : std::vector<Figure>();
}

bool NodeEventCell::contentChanged() const {
    const EventStatus now = status();
    if (now != _status)
        return true;
    const bool toVisit = std::ranges::count(DataManager::Instance().eventsToVisit(), _event.eventId) > 0;
    if (toVisit != (_view.button->badgeValue() != 0))
        return true;
    const std::vector<Figure> shown = figures(now);
    return !std::ranges::equal(shown, _figureValues, {}, &Figure::value);
}

void NodeEventCell::UpdateContent() {
    _view.name->SetLocalizableKeyAndParams(_event.nameKey, "\n");
    _available = (!_event.unlocked || _event.unlocked()) && status() != EventStatus::NotAvailable;
    ShowPicture();
    ButtonExt& body = *_view.button;
    body.setAvailable(_available);
    if (Button* touchable = content().Get<Button>())
        touchable->setInteractable(_faceShown && _available);
    if (!_available) {
        // A locked event is neither polled nor started, and shows no figures.
        body.setBackgroundColor(GameSettings::purpleColor());
        ShowFigures({});
        body.setBadgeValue(0);
        _view.state->setLocalizableKey("str.btn.noAvailable");
        _view.state->setColor(Look::Dim);
        return;
    }
    // Rivals run on after the time is over too, until the player completes the occurrence.
    if (_event.poll)
        _event.poll();
    _status = status();
    const bool started = _status == EventStatus::InProgress || _status == EventStatus::TimeOver;
    body.setBackgroundColor(started ? GameSettings::greenColor() : GameSettings::yellowColor());
    ShowFigures(figures(_status));
    const std::vector<GameState>& toVisit = DataManager::Instance().eventsToVisit();
    body.setBadgeValue(std::ranges::count(toVisit, _event.eventId) > 0 ? -1 : 0);
    if (_status == EventStatus::TimeOver) {
        _view.state->setLocalizableKey("str.timeIsOver");
        _view.state->setColor(Palette::Yellow);
    }
    _secondsShown = -1;
    UpdateTimers();
}

/// The clock of a running occurrence, or the countdown to the next, which begins it once it has run out.
void NodeEventCell::UpdateTimers() {
    const bool running = _status == EventStatus::InProgress;
    if (!running && _status != EventStatus::Undefined)
        return;
    const int seconds = running ? _event.timeLeft() : _event.timeToNext();
    if (seconds != _secondsShown) {
        _secondsShown = seconds;
        const TimeText time = QvTimeManager::SeparateTimeToLocalizedString(seconds);
        const std::string text = LocalizationManager::Instance().GetTextValue(time.key, time.parameters);
        _view.state->SetLocalizableKeyAndParams(running ? "str.events.endsIn" : "str.events.startsIn", text);
        _view.state->setColor(running ? Palette::Green : Look::Muted);
    }
    // Tried on every step until the start takes, or the countdown turns out to have further to run.
    if (!running && seconds <= 0 && _event.startNewEvent)
        _event.startNewEvent();
}

void NodeEventCell::ShowPicture() {
    if (_view.pictures.empty()) {
        _view.picture->setColor(_available ? _event.tint : Look::Dim);
        return;
    }
    const int shown = _event.pictureIndex ? _event.pictureIndex() : 0;
    for (std::size_t index = 0; index < _view.pictures.size(); ++index) {
        Image& picture = *_view.pictures[index];
        picture.node().SetActive(static_cast<int>(index) == shown);
        picture.setColor(_available ? _event.pictures[index].tint : Look::Dim);
    }
}

void NodeEventCell::ShowFigures(const std::vector<Figure>& figures) {
    _figureValues.clear();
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
        _figureValues.push_back(figure.value);
    }
}

/// The name's room follows its lines, so that a short name sits on the time as closely as a long one.
void NodeEventCell::FitName() {
    const Label& name = *_view.name;
    const bool oneLine = name.drawnLayout().lines.size() == 1 && name.drawnFontSize() == name.fontSize();
    const float height = oneLine ? NameLineHeight : NameHeight;
    if (name.node().size().y != height)
        Placement::Fix(name.node(), Axis::Vertical, height);
}

void NodeEventCell::EveryStep() {
    FitName();
    if (!_available)
        return;
    if (contentChanged())
        return UpdateContent();
    if (_event.poll)
        _event.poll();
    UpdateTimers();
}

NodeEventCell& NodeEventCellTemplate(Node& parent, const NodeEventCell::Event& event) {
    const BuildScope scope;
    // The cell is a place in the list, and its button may leave it to rest on the pinned stack. It takes its
    // event's name, so that a script finds one cell's button as "EventBoss/Event".
    const Widget<> cell = AddBox(parent, 0, CellHeight).Named(ToString(event.eventId));
    Placement::Span(cell);
    const auto button = AddCellButton(cell, "Event").Fill();
    // The frame takes the colour of the event's status, in every state of the button.
    ButtonExt::States& states = button->states();
    states.normal.spriteBg = states.disabled.spriteBg = Sprite::Named("ui/frames/card-lit");
    states.normal.bgColor = states.disabled.bgColor = std::nullopt;
    NodeEventCell::View view;
    view.button = button;
    const auto row = AddRow(button->content(), 4).Fill({.left = 4, .right = 4});
    view.face = row;
    const auto holder = AddBox(row, PictureSize, PictureSize).Named("Picture");
    if (event.pictures.empty())
        view.picture = AddPicture(holder, event.picture).Scaled(2).Pin(At::Center);
    for (const NodeEventCell::Picture& each : event.pictures) {
        const auto picture = AddPicture(holder, each.sprite).Pin(At::Center).Hidden();
        picture->node().setScale(each.scale);
        view.pictures.push_back(picture);
        view.picture = view.picture ? view.picture : Ref<Image>(picture);
    }
    const auto words = AddColumn(row, 1).Grow();
    view.name = AddHeading(words).Align(At::Left);
    view.name->setSoftBreaks(true);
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
